// Which characters the answer field takes, and how long its text may grow.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quadrel {

// The longest text the input field takes, far above any answer. Qt's line edit lays out and
// paints its whole text, so a stray paste of megabytes would freeze the window.
inline constexpr std::size_t MaxInputLength = 10'000;

// The characters the input field keeps at the end of its text: blank, brackets, "*", "+", "-",
// digits, Latin letters of either case and "^".
constexpr bool IsAcceptedCharacter(char32_t ch) {
  if (ch >= 'a' && ch <= 'z') ch -= 'a' - 'A';
  return ch == ' ' || ch == '(' || ch == ')' || ch == '*' || ch == '+' || ch == '-' ||
         (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || ch == '^';
}

// The digit that a superscript digit stands for ("²" is '2'), or nothing for any other
// character. On the German keyboard "^" is a dead key: "^" then "2" gives "²", not "^2".
constexpr std::optional<char> DigitOfSuperscript(char32_t ch) {
  switch (ch) {
    case U'⁰':
      return '0';
    case U'¹':
      return '1';
    case U'²':
      return '2';
    case U'³':
      return '3';
    default:
      if (ch >= U'⁴' && ch <= U'⁹') return static_cast<char>('4' + (ch - U'⁴'));
      return std::nullopt;
  }
}

// The input field's answer to a change of its text: the refused characters at the end go, one
// by one, each with an error beep; what comes before them stays even if refused.
struct FilteredInput {
  std::size_t Kept;  // UTF-16 code units to keep from the start
  int Refused;       // characters taken off the end
};
FilteredInput FilterInput(std::u16string_view text);

// The typed text with every superscript digit written as "^" and that digit.
std::u16string WithPowerSigns(std::u16string_view typed);

}  // namespace quadrel
