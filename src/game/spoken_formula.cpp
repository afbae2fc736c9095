/*
 * Turns a formula into a list of words in one pass over its bytes, then joins them with single
 * blanks. Numbers stay whole, known signs become German words, and other characters are copied
 * unchanged. A flag remembers a number just before a bracket, where the unwritten multiplication
 * is spoken.
 */
#include "game/spoken_formula.h"

#include <vector>

namespace quadrel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view OperatorWord(char c) {
  switch (c) {
    case '+':
      return "plus";
    case '-':
      return "minus";
    case '^':
      return "hoch";
    case '(':
      return "Klammer auf";
    case ')':
      return "Klammer zu";
    case '=':
      return "gleich";
    case '*':
      return "mal";
    default:
      return {};
  }
}

// The length of the UTF-8 character that begins with `lead`; a stray continuation byte counts
// as a character of its own.
std::size_t CharacterLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  // "²" starts with 0xC2, so its two bytes stay together as one word.
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string SpokenFormula(std::string_view shown) {
  std::vector<std::string_view> words;
  bool afterNumber = false;
  for (std::size_t i = 0; i < shown.size();) {
    const char c = shown[i];
    if (c == ' ') {
      ++i;
      continue;
    }
    if (IsDigit(c)) {
      std::size_t end = i;
      while (end < shown.size() && IsDigit(shown[end])) ++end;
      words.push_back(shown.substr(i, end - i));
      afterNumber = true;
      i = end;
      continue;
    }
    const std::string_view word = OperatorWord(c);
    // "3 (a" gives "3 mal Klammer auf a", since blanks leave the flag set; in "3x(a" the x has
    // cleared it.
    if (c == '(' && afterNumber) words.push_back("mal");
    const std::size_t length = word.empty() ? CharacterLength(static_cast<unsigned char>(c)) : 1;
    // substr stops at the end of the text, so a character cut off there is taken as far as it
    // goes.
    words.push_back(word.empty() ? shown.substr(i, length) : word);
    afterNumber = false;
    i += length;
  }
  std::string spoken;
  for (const std::string_view word : words) {
    if (!spoken.empty()) spoken += ' ';
    spoken += word;
  }
  return spoken;
}

}  // namespace quadrel
