// The memory the start used and freed, handed back once the window has settled.
#pragma once

#include <QWidget>

namespace quadrel {

// A quarter of a second after the first frame of `window`, once its activation and the repaint
// that follows have freed their memory as well, hands the memory the start used and freed back to
// the system, which the C library would otherwise keep for later allocations. Saves 140 to
// 200 KiB of resident memory one second after the map.
void ReturnFreedMemoryOnceSettled(QWidget& window);

}  // namespace quadrel
