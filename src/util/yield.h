// The yield point through which the core's long loops let a window keep painting.
#pragma once

#include <chrono>

namespace quadrel {

// The long loops of task generation and normalisation call YieldToWindow once per pass, so a
// window can keep painting and taking input. It does nothing until a window installs its hook, and
// then runs the hook only once `interval` has passed since it last ran: a loop of a million passes
// pays for a clock read each pass, not for a million event dispatches.
using YieldHook = void (*)();
inline constexpr std::chrono::milliseconds YieldInterval{10};

// Installs `hook`, or removes it with nullptr; the first yield after this runs it.
void SetYieldHook(YieldHook hook, std::chrono::steady_clock::duration interval = YieldInterval);

// Called where a long computation begins: its first yield runs the hook, so whatever reached the
// window before it (a click, a key) is dispatched at once, not up to an interval later.
void RunHookAtNextYield();

namespace detail {
inline YieldHook installedYieldHook = nullptr;
void RunYieldHookIfDue();
}  // namespace detail

// Inline, so that without a window a yield costs one test of a pointer.
inline void YieldToWindow() {
  if (detail::installedYieldHook != nullptr) detail::RunYieldHookIfDue();
}

}  // namespace quadrel
