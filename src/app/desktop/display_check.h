// Whether the program has a screen to open its window on, asked before Qt starts.
#pragma once

namespace quadrel {

// Returns true when Qt can be expected to find a display: on Linux when the command line
// (-platform, -display) or QT_QPA_PLATFORM chooses one, or DISPLAY or WAYLAND_DISPLAY names one;
// elsewhere always. Otherwise writes one German line saying so to standard error and returns
// false.
bool CheckDisplay(int argc, const char* const argv[]);

}  // namespace quadrel
