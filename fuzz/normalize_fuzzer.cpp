// Any bytes through the four text operations of the answer check, with the invariants that hold
// for every input: nothing is lost or invented, only reordered, stripped or spaced out.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check/normalize.h"
#include "fuzz_check.h"

namespace {

using quadrel::fuzz::Require;

bool IsSeparator(char ch) { return ch == '(' || ch == ')' || ch == '+' || ch == '-'; }
bool IsLetter(char ch) { return ch >= 'a' && ch <= 'z'; }

// Counting, not std::is_permutation: that is quadratic and would slow the fuzzer to a crawl.
bool SameMultiset(std::string_view x, std::string_view y) {
  if (x.size() != y.size()) return false;
  std::array<std::ptrdiff_t, 256> balance{};
  for (std::size_t i = 0; i < x.size(); ++i) {
    ++balance[static_cast<unsigned char>(x[i])];
    --balance[static_cast<unsigned char>(y[i])];
  }
  return std::all_of(balance.begin(), balance.end(), [](std::ptrdiff_t n) { return n == 0; });
}

std::string Without(std::string_view text, std::string_view dropped) {
  std::string kept;
  for (char ch : text) {
    if (dropped.find(ch) == std::string_view::npos) kept += ch;
  }
  return kept;
}

void CheckSorted(std::string_view piece, std::string_view sorted) {
  Require(SameMultiset(piece, sorted), "SortFactors keeps length and characters");
  const std::size_t head = std::find_if(piece.begin(), piece.end(), IsLetter) - piece.begin();
  Require(sorted.substr(0, head) == piece.substr(0, head), "SortFactors keeps the head in front");
  // Each letter first shows up in alphabetical order; later repeats may follow anywhere.
  bool seen[26] = {};
  char last = 0;
  for (char ch : sorted) {
    if (!IsLetter(ch) || seen[ch - 'a']) continue;
    Require(ch > last, "SortFactors puts the first occurrences in alphabetical order");
    seen[ch - 'a'] = true;
    last = ch;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view typed(reinterpret_cast<const char*>(data), size);

  const std::string normalized = quadrel::NormalizeInput(typed);
  Require(SameMultiset(typed, normalized), "NormalizeInput keeps length and characters");

  // The normalised text is the sorted pieces with the separators where they were.
  std::string joined;
  std::size_t begin = 0;
  for (std::size_t i = 0; i <= typed.size(); ++i) {
    if (i < typed.size() && !IsSeparator(typed[i])) continue;
    const std::string_view piece = typed.substr(begin, i - begin);
    const std::string sorted = quadrel::SortFactors(piece);
    CheckSorted(piece, sorted);
    joined += sorted;
    if (i < typed.size()) joined += typed[i];
    begin = i + 1;
  }
  Require(joined == normalized, "NormalizeInput sorts each piece and keeps the separators");
  Require(quadrel::NormalizeInput(normalized) == normalized, "NormalizeInput is idempotent");

  const std::string stripped = quadrel::StripBlanks(normalized);
  Require(stripped == Without(normalized, " *"), "StripBlanks drops exactly blanks and '*'");
  Require(quadrel::StripBlanks(typed) == Without(typed, " *"), "StripBlanks on raw text");

  const std::string shown = quadrel::SpaceForDisplay(normalized);
  Require(shown.find('*') == std::string::npos, "SpaceForDisplay drops every '*'");
  Require(Without(shown, " ") == stripped, "SpaceForDisplay keeps every other character in order");
  Require(std::count(shown.begin(), shown.end(), ' ') >=
              std::count(normalized.begin(), normalized.end(), ' '),
          "SpaceForDisplay removes no blank");
  return 0;
}
