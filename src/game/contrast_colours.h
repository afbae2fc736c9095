// The window's colours when the desktop asks for high contrast: the classic hues, lightened where
// needed, on black, so that every text stands at least 4.5 : 1 against what lies behind it. The
// layout and the fonts stay as they are.
#pragma once

#include "game/colour.h"

namespace quadrel {

// What lies behind every text under high contrast: the window, the labels, the text boxes, the
// answer field and the button faces.
inline constexpr Colour ContrastBackground = clBlack;
inline constexpr Colour ContrastDisabledText{150, 150, 150};
// The selection, such as the selected placeholder of the answer field.
inline constexpr Colour ContrastHighlight = clYellow, ContrastHighlightedText = clBlack;
// The outline of a button and of the focus frame.
inline constexpr Colour ContrastFrame = clWhite;

// The colour a text drawn in `classic` takes under high contrast.
constexpr Colour ContrastText(Colour classic) {
  if (classic == clBlack) return clWhite;
  if (classic == clBlue) return {110, 170, 255};
  if (classic == clNavy) return {150, 170, 255};
  if (classic == clPurple) return {230, 140, 255};
  if (classic == clRed) return {255, 90, 90};
  if (classic == clGray) return {200, 200, 200};
  return classic;  // light enough on black already: white, silver, yellow, lime, the success green
}

}  // namespace quadrel
