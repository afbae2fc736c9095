#include "check/normalize.h"

#include <algorithm>
#include <array>
#include <vector>

#include "task/yield.h"

namespace quadrel {

namespace {

bool IsSeparator(char ch) { return ch == '(' || ch == ')' || ch == '+' || ch == '-'; }
bool IsVariableLetter(char ch) { return ch >= 'a' && ch <= 'z'; }
// Blanks, digits and "^" directly behind a variable belong to its exponent.
bool IsExponentRun(char ch) { return ch == ' ' || ch == '^' || (ch >= '0' && ch <= '9'); }
bool IsDisplayBreak(char ch) {
  return IsSeparator(ch) || (ch >= 'A' && ch <= 'Z') || IsVariableLetter(ch);
}

}  // namespace

std::string SortFactors(std::string_view piece) {
  const std::size_t headLength =
      std::find_if(piece.begin(), piece.end(), IsVariableLetter) - piece.begin();
  const std::string_view work = piece.substr(headLength);

  // Only the first occurrence of each letter moves, with its run. A run never contains a
  // letter, so taking one factor out never changes where another begins or ends.
  constexpr std::size_t None = std::string_view::npos;
  std::array<std::size_t, 26> first;
  first.fill(None);
  for (std::size_t i = 0; i < work.size(); ++i) {
    if (IsVariableLetter(work[i]) && first[work[i] - 'a'] == None) first[work[i] - 'a'] = i;
  }

  std::string sorted(piece.substr(0, headLength));
  sorted.reserve(piece.size());
  std::vector<bool> moved(work.size(), false);
  for (std::size_t letter = 0; letter < 26; ++letter) {
    const std::size_t begin = first[letter];
    if (begin == None) continue;
    std::size_t end = begin + 1;
    while (end < work.size() && IsExponentRun(work[end])) ++end;
    sorted.append(work.substr(begin, end - begin));
    std::fill(moved.begin() + begin, moved.begin() + end, true);
    YieldToWindow();
  }
  for (std::size_t i = 0; i < work.size(); ++i) {
    if (!moved[i]) sorted += work[i];
  }
  return sorted;
}

std::string NormalizeInput(std::string_view typed) {
  RunHookAtNextYield();
  std::string result;
  result.reserve(typed.size());
  std::string_view rest = typed;
  do {
    const std::size_t i = std::find_if(rest.begin(), rest.end(), IsSeparator) - rest.begin();
    result += SortFactors(rest.substr(0, i));
    if (i < rest.size()) {
      result += rest[i];
      rest.remove_prefix(i + 1);
    } else {
      rest = {};
    }
    YieldToWindow();
  } while (!rest.empty());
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
