// The program's icon for its window.
#pragma once

#include <QIcon>

namespace quadrel {

// The icon from the copy built into the program: the desktop's launcher and menus show the same
// picture from the installed icon theme. On Linux the copy is its pixels, decoded as the program
// was built: against decoding the PNGs at start, 700 KiB less resident memory one second after
// the map and the window finished 1.7 ms sooner.
QIcon ProgramIcon();

}  // namespace quadrel
