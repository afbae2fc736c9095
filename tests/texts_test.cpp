// Checks the layout of the help text and of the dedication: fixed lines at their places,
// chapter headings with their underlines, and the indentation rules.
#include "game/texts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quadrel::text::DedicationLines;
using quadrel::text::HelpLines;

// Lines are counted from 1, as a reader of the text counts them.
std::string_view helpLine(std::size_t number) { return HelpLines.at(number - 1); }

// Two blanks and 78 dashes, so the underline ends at column 80.
const std::string Underline = "  " + std::string(78, '-');
const std::string Separator = " " + std::string(68, '=');

constexpr std::size_t FirstChapterLine = 20;
constexpr std::size_t LastChapterOneLine = 66;
constexpr std::size_t SeparatorLine = 4;
constexpr std::size_t ChapterSixLine = 180;

// Counts characters rather than bytes in UTF-8: continuation bytes have the form 10xxxxxx and are
// skipped, so "Üben" counts 4 although it takes 5 bytes.
std::size_t codePoints(std::string_view s) {
  std::size_t count = 0;
  for (const char c : s) {
    if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++count;
  }
  return count;
}

// The pieces are views into the storage behind `line`, which must outlive them. A line without the
// joint comes back whole as one piece, and an empty line as one empty piece.
std::vector<std::string_view> splitNames(std::string_view line) {
  constexpr std::string_view Joint = " * ";
  std::vector<std::string_view> names;
  for (std::size_t pos = 0;;) {
    const std::size_t next = line.find(Joint, pos);
    names.push_back(line.substr(pos, next == std::string_view::npos ? next : next - pos));
    if (next == std::string_view::npos) return names;
    pos = next + Joint.size();
  }
}

TEST(HelpText, EveryOneOf202LinesIsInitialised) {
  // A shorter initialiser would leave default (null) entries at the end.
  for (std::size_t n = 1; n <= HelpLines.size(); ++n) {
    // An empty line written as "" has a non-null data pointer, so it passes; only a
    // default-constructed view has null here.
    EXPECT_NE(helpLine(n).data(), nullptr) << "line " << n;
  }
}

TEST(HelpText, FixedLinesStandAtTheirNumbers) {
  struct Case {
    std::size_t number;
    std::string_view text;
  };
  const Case cases[] = {
      {1, ""},
      {2, "  Q u a d r e l  (Rovanta v / mim  -  vi / mmviii)"},
      {3, "  "},
      {SeparatorLine, Separator},
      {6, "  Quadrel ist ein kleines Programm zum Üben der Binomischen Formeln."},
      {11, "  Der weitere Hilfetext besteht aus den folgenden Kapiteln:"},
      {12, "  1. Programmablauf"},
      {13, "  2. Multiplizieren"},
      {14, "  3. Faktorisieren"},
      {15, "  4. Doku-Text und Widmung"},
      {16, "  5. Niveaus und Programmende "},
      {201, ""},
      {202, "  *** Textende ***"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(helpLine(c.number), c.text) << "line " << c.number;
  }
}

TEST(HelpText, ChaptersOpenWithHeadingAndUnderlineAfterTwoEmptyLines) {
  struct Case {
    std::size_t number;
    std::string_view heading;
  };
  const Case cases[] = {
      {FirstChapterLine, "  1. Programmablauf:"},
      {69, "  2. Multiplizieren:"},
      {107, "  3. Faktorisieren"},
      {143, "  4. Doku-Text und Widmung"},
      {154, "  5. Niveaus und Programmende"},
      {ChapterSixLine, helpLine(17)},  // the header's chapter list names chapter 6 verbatim
  };
  for (const auto& c : cases) {
    EXPECT_EQ(helpLine(c.number), c.heading) << "line " << c.number;
    EXPECT_EQ(helpLine(c.number + 1), Underline) << "line " << c.number + 1;
    EXPECT_EQ(helpLine(c.number - 1), "") << "line " << c.number - 1;
    EXPECT_EQ(helpLine(c.number - 2), "") << "line " << c.number - 2;
    EXPECT_NE(helpLine(c.number - 3), "") << "line " << c.number - 3;
  }
  EXPECT_TRUE(helpLine(ChapterSixLine).starts_with("  6. "));
}

// Walks the lines with one bit of state: a line indented by five blanks is allowed only below a
// case line or another continuation, and an empty line ends the case.
TEST(HelpText, NonEmptyLinesStartWithTwoBlanksExceptSeparatorAndCaseContinuations) {
  constexpr std::string_view Continuation = "     ";
  std::string caseLetters;
  bool inCase = false;  // the previous line opened or continued a case a) to c)
  for (std::size_t n = 1; n <= HelpLines.size(); ++n) {
    const std::string_view line = helpLine(n);
    if (line.empty() || n == SeparatorLine) {
      inCase = false;
      continue;
    }
    // Tested before the two-blank rule, since a continuation also starts with two blanks but has a
    // third where that rule wants text. inCase stays as it is, so a case can run over several
    // lines.
    if (line.starts_with(Continuation)) {
      EXPECT_TRUE(inCase) << "stray continuation, line " << n;
      EXPECT_TRUE(line.size() > 5 && line[5] != ' ') << "line " << n;
      continue;
    }
    EXPECT_TRUE(line.starts_with("  ")) << "line " << n;
    EXPECT_TRUE(line.size() == 2 || line[2] != ' ') << "line " << n;
    // A case line looks like "  a) text". The size test comes before substr, which would throw on
    // a line of two characters because position 3 lies beyond its end.
    inCase = n >= FirstChapterLine && n <= LastChapterOneLine && line.size() > 5 &&
             line.substr(3, 2) == ") " && line[2] >= 'a' && line[2] <= 'c';
    if (inCase) caseLetters += line[2];
  }
  // Each case opens exactly once and in order; a repeated or missing letter changes the string.
  EXPECT_EQ(caseLetters, "abc");
}

TEST(HelpText, LinesFitTheBox) {
  for (std::size_t n = 1; n <= HelpLines.size(); ++n) {
    // Measured in code points, since umlauts would make a byte count too large.
    EXPECT_LE(codePoints(helpLine(n)), 85U) << "line " << n;
  }
}

TEST(HelpText, DedicationFramesSixLinesOfNames) {
  struct Case {
    std::size_t index;
    std::string_view text;
  };
  // Indices count from 0 here, unlike the help lines. The gap from 5 to 10 holds the six lines of
  // names.
  const Case fixed[] = {
      {0, " "},
      {1, "W i d m u n g"},
      {2, " "},
      {3, "Quadrel entstand im April/ Mai 1999 für"},
      {4, " "},
      {11, " "},
      {12, "(Widmung verlassen: Programmtitel anklicken!)"},
  };
  for (const auto& c : fixed) {
    EXPECT_EQ(DedicationLines.at(c.index), c.text) << "dedication line " << c.index;
  }
  const std::size_t namesPerLine[] = {6, 5, 6, 5, 5, 4};
  for (std::size_t i = 0; i < std::size(namesPerLine); ++i) {
    const auto names = splitNames(DedicationLines.at(5 + i));
    EXPECT_EQ(names.size(), namesPerLine[i]) << "dedication line " << 5 + i;
    for (const auto name : names) {
      // A blank inside a piece reveals a malformed joint: "A *B" does not contain " * " and stays
      // one piece.
      EXPECT_FALSE(name.empty() || name.find(' ') != std::string_view::npos)
          << "dedication line " << 5 + i << ": '" << name << "'";
    }
  }
}

}  // namespace
