#pragma once

#include <QIcon>

namespace quadrel {

// The program's icon: the one installed in the desktop's icon theme, or else the copy built
// into the program, so the window never shows a generic icon.
QIcon ProgramIcon();

}  // namespace quadrel
