/*
 * Trims refused characters off the end of a text and rewrites superscript digits as powers,
 * working on UTF-16 units.
 */
#include "game/input_filter.h"

namespace quadrel {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

FilteredInput FilterInput(std::u16string_view text) {
  FilteredInput filtered{text.size(), 0};
  while (filtered.Kept > 0) {
    std::size_t width = 1;
    char32_t last = text[filtered.Kept - 1];
    if (IsLowSurrogate(text[filtered.Kept - 1]) && filtered.Kept >= 2 &&
        IsHighSurrogate(text[filtered.Kept - 2])) {
      // Joins the surrogate pair into one code point, so that it is judged and counted once: D83D
      // DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which takes two units off Kept but
      // adds one to Refused.
      last = 0x10000 + ((char32_t{text[filtered.Kept - 2]} - 0xD800) << 10) +
             (char32_t{text[filtered.Kept - 1]} - 0xDC00);
      width = 2;
    }
    if (IsAcceptedCharacter(last)) break;
    filtered.Kept -= width;
    ++filtered.Refused;
  }
  return filtered;
}

std::u16string WithPowerSigns(std::u16string_view typed) {
  std::u16string written;
  written.reserve(typed.size());
  for (const char16_t unit : typed) {
    if (const std::optional<char> digit = DigitOfSuperscript(unit)) {
      written += u'^';
      written += static_cast<char16_t>(*digit);
    } else {
      written += unit;
    }
  }
  return written;
}

}  // namespace quadrel
