// The program ends when its window goes.
#pragma once

class QWidget;

namespace quadrel {

// Ends the application's event loop, and every loop nested in it such as a menu's, as soon as
// `window` is closed in any way or destroyed, also when another X11 client destroys its native
// window. A popup open at that moment closes with it, and no context menu opens afterwards.
//
// Qt's own "quit when the last window closes" is not enough: it posts its quit, and any window
// shown before that is handled, a popup too, withdraws it for good. A right-click that lands
// just after the close would leave a process with a menu and no window.
void QuitWhenClosed(QWidget& window);

}  // namespace quadrel
