// The program's icon for its window.
#pragma once

#include <QIcon>

namespace quadrel {

// The icon from the copy built into the program: the desktop's launcher and menus show the same
// picture from the installed icon theme.
QIcon ProgramIcon();

}  // namespace quadrel
