#pragma once

namespace quadrel {

// The characters the input field keeps at the end of its text: blank, brackets, "*", "+", "-",
// digits, Latin letters of either case and "^".
constexpr bool IsAcceptedCharacter(char32_t ch) {
  if (ch >= 'a' && ch <= 'z') ch -= 'a' - 'A';
  return ch == ' ' || ch == '(' || ch == ')' || ch == '*' || ch == '+' || ch == '-' ||
         (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || ch == '^';
}

}  // namespace quadrel
