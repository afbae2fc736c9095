#include "task/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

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

// The draws depend only on the engine's standard sequence and our own mapping, not on the
// standard library's distributions: recorded once, they hold with any library. The large bounds
// tell the mapping apart from libstdc++'s, which agrees with it on small ones.
TEST(Random, RecordedSequence) {
  constexpr unsigned large = 3u << 30;
  Random random(2024);
  std::vector<unsigned> draws;
  for (unsigned n :
       {1u, 2u, 6u, 10u, 26u, 1000u, 1'000'000u, large, large, large, large, 4'294'967'295u}) {
    draws.push_back(random(n));
  }
  EXPECT_EQ(draws, (std::vector<unsigned>{0, 1, 1, 3, 0, 140, 936450, 1825854538, 752044162,
                                          1720876725, 1826740526, 2588408430}));
}

// With n = 3 * 2^30 every mapping without rejection is visibly biased: taking the draw modulo n
// puts half of all results into the lowest third, scaling without rejecting puts half of them
// onto multiples of 3. Exactly uniform draws put a third into each.
TEST(Random, NoBiasForBoundsThatDoNotDivideTheRange) {
  constexpr unsigned bound = 3u << 30;
  constexpr int draws = 30'000;
  Random random(7);
  int lowestThird = 0, multiplesOfThree = 0;
  for (int i = 0; i < draws; ++i) {
    const unsigned value = random(bound);
    ASSERT_LT(value, bound);
    lowestThird += value < bound / 3;
    multiplesOfThree += value % 3 == 0;
  }
  // A third of 30,000 draws is 10,000 with a standard deviation of about 82.
  EXPECT_NEAR(lowestThird, draws / 3, 500);
  EXPECT_NEAR(multiplesOfThree, draws / 3, 500);
}

}  // namespace
}  // namespace quadrel
