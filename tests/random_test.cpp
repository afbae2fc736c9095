#include "task/random.h"

#include <gtest/gtest.h>

#include <set>

namespace quadrel {
namespace {

TEST(Random, UniformBelowBoundAndZeroForZero) {
  Random random(301);
  EXPECT_EQ(random(0), 0u);
  std::set<unsigned> seen;
  for (int i = 0; i < 2000; ++i) {
    const unsigned value = random(6);
    ASSERT_LT(value, 6u);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(Random, SameSeedSameSequence) {
  Random first(42), second(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(first(1000), second(1000));
}

}  // namespace
}  // namespace quadrel
