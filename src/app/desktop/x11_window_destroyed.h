// A window whose native X11 window another client destroys.
#pragma once

class QWidget;

namespace quadrel {

// Closes `window` as its close button would once another X11 client destroys its native window
// (XDestroyWindow, as `xdotool windowclose` does). Qt itself takes no notice and would go on
// with a window that no longer exists. Does nothing on other platforms.
void CloseWhenX11WindowDestroyed(QWidget& window);

}  // namespace quadrel
