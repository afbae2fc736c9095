#pragma once

namespace quadrel {

// Lets screen readers announce the main window as a window with its title.
void InstallAccessibleWindowRole();

// Offers a click on the window's title (the label "TitelL") as the action "Press", so that a
// screen reader's "activate" does what a mouse click on it does.
void ExposeTitleAsButton();

}  // namespace quadrel
