// What the start leaves until the window's first frame is painted.
#pragma once

#include <QWidget>

namespace quadrel {

// Gives `window` the program's icon just after its first frame: the window is mapped and painted
// before the icon is made.
void ShowIconAfterFirstFrame(QWidget& window);

// A quarter of a second after the first frame of `window`, once its activation and the repaint
// that follows have freed their memory as well, hands the memory the start used and freed back to
// the system, which the C library would otherwise keep for later allocations.
void ReturnFreedMemoryOnceSettled(QWidget& window);

}  // namespace quadrel
