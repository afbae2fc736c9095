/*
 * Checks the normalisation of typed answers by worked examples, by counting yields, and against a
 * simple second implementation. Brackets and signs cut the text into pieces, and within each piece
 * the factors are sorted by letter without losing or adding a character. StripBlanks and
 * SpaceForDisplay both start from the normalised text. Noise supplies repeatable random input, so
 * that a failing seed or length can be run again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "check/normalize.h"
#include "task/random.h"
#include "util/yield.h"

namespace quadrel {
namespace {

struct Worked {
  const char* typed;
  const char* normalized;
  const char* stripped;
  const char* displayed;
};

TEST(Normalize, WorkedExamples) {
  // In "3*a^2*b" the head "3*" stays in front, a^2 and b are moved behind it, and the star between
  // them belongs to neither factor, so it is left over at the end: "3*a^2b*".
  const Worked cases[] = {
      {"32 c^2 a^3 v^14", "32 a^3 c^2 v^14", "32a^3c^2v^14", "32 a^3 c^2 v^14"},
      {"b a", "ab ", "ab", "a b "},
      {"3*a^2*b", "3*a^2b*", "3a^2b", "3 a^2 b"},
      {"a^3 2 b^5", "a^3 2 b^5", "a^32b^5", "a^3 2 b^5"},
      {"v^14 a^3 2", "a^3 2v^14 ", "a^32v^14", "a^3 2 v^14 "},
      {"a a", "a a", "aa", "a a"},
      {"A b", "A b", "Ab", "A b"},
      {"a*2", "a*2", "a2", "a2"},
      {"10 58 a^3", "10 58 a^3", "1058a^3", "10 58 a^3"},
      {"2(a+b)^2", "2(a+b)^2", "2(a+b)^2", "2 (  a +  b ) ^2"},
      {"-a+b", "-a+b", "-a+b", "-  a +  b"},
      {"2a^3v^14(16c^2+184cm^3+529m^6)", "2a^3v^14(16c^2+184cm^3+529m^6)",
       "2a^3v^14(16c^2+184cm^3+529m^6)", "2 a^3 v^14 ( 16 c^2 + 184 c m^3 + 529 m^6 )"},
      {"2 v^14 a^3 (529 m^6 + 16 c^2 + 184 m^3 c)", "2 a^3 v^14 (529 m^6 + 16 c^2 + 184 cm^3 )",
       "2a^3v^14(529m^6+16c^2+184cm^3)", "2 a^3 v^14 ( 529 m^6 + 16 c^2 + 184 c m^3 )"},
      {"", "", "", ""},
      {"++", "++", "++", "+  +"},
      {"y x^2", "x^2y ", "x^2y", "x^2 y "},
      {"(a", "(a", "(a", "(  a"},
      {"a+b", "a+b", "a+b", "a +  b"},
  };
  for (const auto& c : cases) {
    const std::string normalized = NormalizeInput(c.typed);
    EXPECT_EQ(normalized, c.normalized) << c.typed;
    EXPECT_EQ(StripBlanks(normalized), c.stripped) << c.typed;
    EXPECT_EQ(SpaceForDisplay(normalized), c.displayed) << c.typed;
  }
}

// A blank after a factor travels with it, as in "b " and "c^2 ". Only the first factor of each
// letter is sorted: in "b a b" the second b is a leftover and follows at the end. A piece without
// a lowercase letter, such as "^2", is all head.
TEST(SortFactors, HeadStaysAndLeftoversFollowTheSortedFactors) {
  EXPECT_EQ(SortFactors("^2"), "^2");
  EXPECT_EQ(SortFactors(" 3 Zb*a"), " 3 Zab*");
  EXPECT_EQ(SortFactors("b a b"), "a b b");
  EXPECT_EQ(SortFactors("c^2 b a^10"), "a^10b c^2 ");
}

int yields = 0;
void CountYield() { ++yields; }

TEST(Normalize, YieldsOncePerPassAndOncePerMovedLetter) {
  SetYieldHook(CountYield, std::chrono::nanoseconds::zero());  // count every yield
  const std::pair<const char*, int> cases[] = {
      {"", 1},         // one pass over nothing
      {"ba", 3},       // one pass, two moved letters
      {"a+b", 4},      // two passes, two letters
      {"(a a)^2", 4},  // three passes, one letter moved (the second "a" stays)
      {"2+3", 2},      // two passes, nothing moved
  };
  for (const auto& [typed, expected] : cases) {
    yields = 0;
    NormalizeInput(typed);
    EXPECT_EQ(yields, expected) << typed;
  }
  // Without this the later tests would go on calling CountYield.
  SetYieldHook(nullptr);
}

// Random text over an alphabet that mixes every character class with bytes of every value.
std::string Noise(std::size_t length, std::uint64_t seed) {
  // The length 27 leaves out the literal's terminating zero; the second string adds one zero byte
  // on purpose.
  static const std::string alphabet =
      std::string("()+-*^ 0123456789abczAZ\xC3\xA4\xFF\x01", 27) + std::string(1, '\0');
  Random random(seed);
  std::string text(length, ' ');
  for (char& ch : text) ch = alphabet[random(static_cast<unsigned>(alphabet.size()))];
  return text;
}

TEST(Normalize, AnyTextKeepsItsLengthAndCharacters) {
  for (const std::size_t length : {1u, 7u, 100u, 5000u, 1000000u}) {
    const std::string typed = Noise(length, length);
    const std::string normalized = NormalizeInput(typed);
    ASSERT_EQ(normalized.size(), typed.size());
    std::string sortedTyped = typed, sortedNormalized = normalized;
    // Once sorted, the two texts are equal exactly when they hold the same characters equally
    // often, whatever their order was.
    std::sort(sortedTyped.begin(), sortedTyped.end());
    std::sort(sortedNormalized.begin(), sortedNormalized.end());
    EXPECT_EQ(sortedTyped, sortedNormalized) << length;

    const std::string stripped = StripBlanks(normalized);
    const auto count = [&normalized](char c) {
      return static_cast<std::size_t>(std::count(normalized.begin(), normalized.end(), c));
    };
    // Blanks and stars are all that stripping may remove; the display form may differ from the
    // stripped one in blanks alone.
    EXPECT_EQ(stripped.size(), normalized.size() - count(' ') - count('*'));
    std::string shown = SpaceForDisplay(normalized);
    std::erase(shown, ' ');
    EXPECT_EQ(shown, stripped);
  }
}

// The sorting done the slow, obvious way: each factor in turn is cut out of the working text.
std::string SortFactorsByErasing(std::string_view piece) {
  const std::size_t headLength = piece.find_first_of("abcdefghijklmnopqrstuvwxyz");
  if (headLength == std::string_view::npos) return std::string(piece);
  std::string sorted(piece.substr(0, headLength));
  std::string work(piece.substr(headLength));
  // One round for each letter takes at most one factor, so repeated letters stay in the working
  // text in their typed order. For "b a b" the rounds cut out "a " and then "b ", and the
  // remaining "b" is appended after the loop.
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const std::size_t begin = work.find(letter);
    if (begin == std::string::npos) continue;
    // The search starts behind the letter, which would otherwise end its own factor at once.
    // Digits, carets and blanks belong to the factor; anything else ends it, capitals and stars
    // included.
    const std::size_t end = work.find_first_not_of(" ^0123456789", begin + 1);
    const std::size_t length = (end == std::string::npos ? work.size() : end) - begin;
    sorted += work.substr(begin, length);
    work.erase(begin, length);
  }
  return sorted + work;
}

std::string NormalizeByErasing(std::string_view typed) {
  std::string result;
  std::size_t begin = 0;
  // The index runs one past the end so that the last piece, which no separator closes, is sorted
  // too. For "a+b" the piece "a" is flushed at index 1 and "b" at index 3, where the size checks
  // keep typed[3] from being read.
  for (std::size_t i = 0; i <= typed.size(); ++i) {
    if (i < typed.size() && std::string_view("()+-").find(typed[i]) == std::string_view::npos) {
      continue;
    }
    result += SortFactorsByErasing(typed.substr(begin, i - begin));
    if (i < typed.size()) result += typed[i];
    begin = i + 1;
  }
  return result;
}

TEST(Normalize, AgreesWithCuttingOutOneFactorAtATime) {
  for (std::uint64_t seed = 0; seed < 3000; ++seed) {
    // The lengths run from 0 to 89, so empty and very short texts occur as well.
    const std::string typed = Noise(seed % 90, seed);
    ASSERT_EQ(NormalizeInput(typed), NormalizeByErasing(typed)) << typed;
    std::string piece = typed;
    // SortFactors is compared on a single piece, so the characters that separate pieces are taken
    // out first.
    std::erase_if(
        piece, [](char ch) { return std::string_view("()+-").find(ch) != std::string_view::npos; });
    ASSERT_EQ(SortFactors(piece), SortFactorsByErasing(piece)) << piece;
  }
  const std::string longText = Noise(200'000, 1);
  // Not EXPECT_EQ: a failure would print and compare the two texts character by character.
  EXPECT_TRUE(NormalizeInput(longText) == NormalizeByErasing(longText));
}

}  // namespace
}  // namespace quadrel
