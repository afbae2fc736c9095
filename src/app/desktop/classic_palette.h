// The window's classic light colours, whatever the desktop's theme.
#pragma once

#include <QPalette>

class QWidget;

namespace quadrel {

// The light system colours the window was drawn with: light button faces, a white answer field,
// black text. Built from fixed colours, not from the desktop's theme or a style's standard
// palette, which a dark desktop theme makes dark too.
QPalette ClassicPalette();

// The same roles for high contrast, from the contrast colours: light text on black, a white
// frame, a yellow selection.
QPalette ContrastPalette();

// Gives the control the classic colours, set on the control itself so that a desktop theme's
// palette for its class cannot replace them, and the same to its scroll bars and to the context
// menus it opens.
void UseClassicColours(QWidget* control);

// Gives the control, its scroll bars and the context menus it opens from now on the classic or
// the high-contrast palette, and notes which.
void UseBasePalette(QWidget* control, bool highContrast);
bool InHighContrast(const QWidget* control);

}  // namespace quadrel
