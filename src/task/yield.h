#pragma once

namespace quadrel {

// The long loops of task generation and normalisation call YieldToWindow once per pass, so a
// window can keep painting and taking input. It does nothing until a window installs its hook.
using YieldHook = void (*)();
void SetYieldHook(YieldHook hook);
void YieldToWindow();

}  // namespace quadrel
