#pragma once

#include <QPalette>

namespace quadrel {

// The light system colours the window was drawn with: light button faces, a white answer field,
// black text. The window keeps them whatever palette the desktop hands out (a dark theme would
// put the fixed black and gray captions on dark faces).
QPalette ClassicPalette();

}  // namespace quadrel
