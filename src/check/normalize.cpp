#include "check/normalize.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <string_view>

#include "util/yield.h"

namespace quadrel {

namespace {

// The classes of every byte, looked up once per character in the long loops.
enum CharClass : std::uint8_t { Separator = 1, VariableLetter = 2, ExponentRun = 4 };

constexpr std::array<std::uint8_t, 256> CharClasses = [] {
  std::array<std::uint8_t, 256> classes{};
  const auto mark = [&](std::string_view members, CharClass c) {
    for (const char ch : members) classes[static_cast<unsigned char>(ch)] = c;
  };
  mark("()+-", Separator);
  mark("abcdefghijklmnopqrstuvwxyz", VariableLetter);
  // Blanks, digits and "^" directly behind a variable belong to its exponent.
  mark(" ^0123456789", ExponentRun);
  return classes;
}();

bool HasClass(char ch, CharClass c) {
  return (CharClasses[static_cast<unsigned char>(ch)] & c) != 0;
}
bool IsSeparator(char ch) { return HasClass(ch, Separator); }
bool IsVariableLetter(char ch) { return HasClass(ch, VariableLetter); }
bool IsExponentRun(char ch) { return HasClass(ch, ExponentRun); }
bool IsDisplayBreak(char ch) {
  return IsSeparator(ch) || (ch >= 'A' && ch <= 'Z') || IsVariableLetter(ch);
}

// The place of a variable letter in the alphabet, 0 for 'a'.
std::size_t LetterIndex(char letter) { return static_cast<std::size_t>(letter - 'a'); }

// The position of the first character of class `c` in `text` from `from` on, or its size. A loop
// of its own: std::find_if with a function pointer is not inlined at every level of optimisation.
std::size_t FindClass(std::string_view text, std::size_t from, CharClass c) {
  while (from < text.size() && !HasClass(text[from], c)) ++from;
  return from;
}

// Writes `piece` with its factors sorted to `out`, which has room for it, and returns the end of
// what it wrote.
char* WriteSortedFactors(std::string_view piece, char* out) {
  const std::size_t headLength = FindClass(piece, 0, VariableLetter);
  out = std::copy_n(piece.begin(), headLength, out);
  const std::string_view work = piece.substr(headLength);

  // Only the first occurrence of each letter moves, with its run. A run never contains a letter,
  // so taking one factor out never changes where another begins or ends.
  std::uint32_t present = 0;  // bit i for the letter 'a' + i
  std::array<std::size_t, 26> begin;
  for (std::size_t i = 0; i < work.size(); ++i) {
    if (!IsVariableLetter(work[i])) continue;
    const std::uint32_t bit = 1u << LetterIndex(work[i]);
    if ((present & bit) == 0) begin[LetterIndex(work[i])] = i;
    present |= bit;
  }

  std::array<std::size_t, 26> end;
  for (std::uint32_t letters = present; letters != 0; letters &= letters - 1) {
    // The alphabetically first of those left.
    const auto letter = static_cast<std::size_t>(std::countr_zero(letters));
    std::size_t e = begin[letter];
    *out++ = work[e++];
    // Runs are short, so they are copied as they are found.
    while (e < work.size() && IsExponentRun(work[e])) *out++ = work[e++];
    end[letter] = e;
    YieldToWindow();
  }
  // What no factor took stays in its order: skip each moved factor where it began.
  for (std::size_t i = 0; i < work.size();) {
    const char ch = work[i];
    if (IsVariableLetter(ch) && begin[LetterIndex(ch)] == i) {
      i = end[LetterIndex(ch)];
    } else {
      *out++ = ch;
      ++i;
    }
  }
  return out;
}

}  // namespace

std::string SortFactors(std::string_view piece) {
  assert(FindClass(piece, 0, Separator) == piece.size());
  std::string sorted(piece.size(), '\0');
  WriteSortedFactors(piece, sorted.data());
  return sorted;
}

std::string NormalizeInput(std::string_view typed) {
  RunHookAtNextYield();
  // Sorting keeps the length of every piece, so everything is written straight into its place.
  std::string result(typed.size(), '\0');
  char* out = result.data();
  std::size_t pieceBegin = 0;
  do {
    const std::size_t separator = FindClass(typed, pieceBegin, Separator);
    out = WriteSortedFactors(typed.substr(pieceBegin, separator - pieceBegin), out);
    if (separator < typed.size()) *out++ = typed[separator];
    pieceBegin = separator + 1;
    YieldToWindow();
  } while (pieceBegin < typed.size());
  return result;
}

std::string StripBlanks(std::string_view text) {
  std::string stripped(text.size(), '\0');
  std::size_t length = 0;
  for (const char ch : text) {
    // Every character is written; only a kept one moves the end on.
    stripped[length] = ch;
    length += ch != ' ' && ch != '*';
  }
  stripped.resize(length);
  return stripped;
}

std::string SpaceForDisplay(std::string_view normalized) {
  std::string shown;
  shown.reserve(normalized.size() * 2);
  for (std::size_t i = 0; i < normalized.size(); ++i) {
    const char ch = normalized[i];
    if (IsDisplayBreak(ch) && i > 0 && normalized[i - 1] != ' ') shown += ' ';
    if (ch != '*') shown += ch;
    if (IsSeparator(ch) && i + 1 < normalized.size() && normalized[i + 1] != ' ') shown += ' ';
  }
  return shown;
}

}  // namespace quadrel
