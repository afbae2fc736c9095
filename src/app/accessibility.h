#pragma once

namespace quadrel {

// Lets screen readers announce the main window as a window with its title.
void InstallAccessibleWindowRole();

}  // namespace quadrel
