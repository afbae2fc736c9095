// What screen readers are told of the window beyond what Qt tells them of its widgets.
#pragma once

namespace quadrel {

// Lets screen readers announce the main window as a window with its title, offers a click on the
// window's title as the action "Press", so that a screen reader's "activate" does what a mouse
// click on it does, reads out what the announcer says, and reads the answer field whole.
// Installed once, before Qt is first asked about any of them; idempotent.
void InstallAccessibleInterfaces();

}  // namespace quadrel
