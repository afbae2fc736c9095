// What screen readers are told of the window beyond what Qt tells them of its widgets.
#pragma once

namespace quadrel {

// Lets screen readers announce the main window as a window with its title, and offers a click on
// the window's title as the action "Press", so that a screen reader's "activate" does what a
// mouse click on it does. Installed once, before Qt is first asked about the window.
void InstallAccessibleInterfaces();

}  // namespace quadrel
