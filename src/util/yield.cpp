#include "util/yield.h"

namespace quadrel {

namespace {

using Clock = std::chrono::steady_clock;

Clock::duration hookInterval = YieldInterval;
Clock::time_point hookDue = Clock::time_point::min();

}  // namespace

void SetYieldHook(YieldHook hook, Clock::duration interval) {
  detail::installedYieldHook = hook;
  hookInterval = interval;
  RunHookAtNextYield();
}

void RunHookAtNextYield() { hookDue = Clock::time_point::min(); }

void detail::RunYieldHookIfDue() {
  if (Clock::now() < hookDue) return;
  // A loop that runs inside the hook's own dispatch does not dispatch again. The interval counts
  // from the hook's end, so even a slow dispatch leaves the loop that long to get on.
  hookDue = Clock::time_point::max();
  installedYieldHook();
  if (hookDue == Clock::time_point::max()) hookDue = Clock::now() + hookInterval;
}

}  // namespace quadrel
