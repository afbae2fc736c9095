/*
 * Checks how often YieldToWindow runs the hook given to SetYieldHook. The hooks log the time of
 * each run in the shared runs, which the fixture empties before each test. The tests then compare
 * the number of entries, or the gaps between them, with what the interval allows.
 */
#include "util/yield.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "check/normalize.h"
#include "task/build_task.h"

namespace quadrel {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<Clock::time_point> runs;
void RecordRun() { runs.push_back(Clock::now()); }

class Yield : public ::testing::Test {
 protected:
  void SetUp() override { runs.clear(); }
  void TearDown() override { SetYieldHook(nullptr); }
};

TEST_F(Yield, DoesNotRunTheHookAtEveryYield) {
  SetYieldHook(RecordRun, std::chrono::hours(1));
  for (int i = 0; i < 1000; ++i) YieldToWindow();
  EXPECT_EQ(runs.size(), 1u);
}

TEST_F(Yield, RunsTheHookAgainOnceTheIntervalHasPassed) {
  const auto interval = std::chrono::milliseconds(2);
  SetYieldHook(RecordRun, interval);
  const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(10);
  long yields = 0;
  // The deadline ends the loop if the hook stops running; the ASSERT below then returns before
  // runs[2] is read.
  while (runs.size() < 3 && Clock::now() < giveUp) {
    YieldToWindow();
    ++yields;
  }
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_GT(yields, 3);
  EXPECT_GE(runs[1] - runs[0], interval);
  EXPECT_GE(runs[2] - runs[1], interval);
}

// What reached the window before a task is built or an answer normalised is dispatched at the
// first yield of that work, however recently the hook ran.
TEST_F(Yield, EachTaskAndEachNormalisationRunsTheHookAtItsFirstYield) {
  SetYieldHook(RecordRun, std::chrono::hours(1));
  // Uses up the hour's interval, so runs two and three must come from BuildTask and
  // NormalizeInput.
  YieldToWindow();
  Random random(5);
  BuildTask(7, Mode::Multiply, random);
  EXPECT_EQ(runs.size(), 2u);
  NormalizeInput("b a + d c");
  EXPECT_EQ(runs.size(), 3u);
}

void YieldInside() {
  RecordRun();
  // The limit of 10 ends the recursion should nested yields run the hook.
  if (runs.size() < 10) YieldToWindow();
}

TEST_F(Yield, AYieldInsideTheHookDoesNotRunItAgain) {
  SetYieldHook(YieldInside, std::chrono::nanoseconds::zero());
  YieldToWindow();
  EXPECT_EQ(runs.size(), 1u);
  YieldToWindow();
  EXPECT_EQ(runs.size(), 2u);
}

}  // namespace
}  // namespace quadrel
