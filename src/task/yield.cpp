/*
 * Keeps one hook for the whole program; setting replaces it, nullptr removes it.
 */
#include "task/yield.h"

namespace quadrel {

namespace {
YieldHook current_hook = nullptr;
}

void SetYieldHook(YieldHook hook) { current_hook = hook; }

void YieldToWindow() {
  if (current_hook != nullptr) current_hook();
}

}  // namespace quadrel
