// The window's classic light colours, whatever the desktop's theme.
#pragma once

#include <QPalette>

class QWidget;

namespace quadrel {

// The light system colours the window was drawn with: light button faces, a white answer field,
// black text. Built from fixed colours, not from the desktop's theme or a style's standard
// palette, which a dark desktop theme makes dark too.
QPalette ClassicPalette();

// Gives the control the classic colours, set on the control itself so that a desktop theme's
// palette for its class cannot replace them, and the same to its scroll bars and to the context
// menus it opens.
void UseClassicColours(QWidget* control);

}  // namespace quadrel
