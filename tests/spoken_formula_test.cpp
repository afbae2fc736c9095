// Checks the German words of every form a formula takes: the task in both modes, the solution
// and intermediate lines, and answers as pupils type them.
#include "game/spoken_formula.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// The name appears only in the failure message, to tell rows apart.
struct Case {
  std::string_view name;
  std::string_view shown;
  std::string_view spoken;
};

// A bracket gets "mal" in front when a digit precedes it, be it a number or an exponent; after a
// letter or a closing bracket it gets none. A typed star is always spoken, and 3*(a-b) still has
// just one "mal". Runs of digits stay together, while letters are spoken one by one in the case
// typed. Blanks of any width only separate words, so a blank text gives an empty one.
constexpr Case Cases[] = {
    {"square with a number before the bracket", "3 ( 2 x + y )^2",
     "3 mal Klammer auf 2 x plus y Klammer zu hoch 2"},
    {"square with the task's wide blanks", "4  (  5 u x^3  - 7  )^2",
     "4 mal Klammer auf 5 u x hoch 3 minus 7 Klammer zu hoch 2"},
    {"square without a prefactor", "( 7 g^8 x^13 - 4 u^10 )^2",
     "Klammer auf 7 g hoch 8 x hoch 13 minus 4 u hoch 10 Klammer zu hoch 2"},
    {"prefactor ending in a letter", "2 d   (  x^2 y  + 3  )^2",
     "2 d Klammer auf x hoch 2 y plus 3 Klammer zu hoch 2"},
    {"prefactor ending in an exponent", "2 a^3 v^14 ( 4 c + 23 m^3 )^2",
     "2 a hoch 3 v hoch 14 mal Klammer auf 4 c plus 23 m hoch 3 Klammer zu hoch 2"},
    {"product of two brackets", "6  (  5 z^4  + 7 v^3   ) (  7 v^3  - 5 z^4   )",
     "6 mal Klammer auf 5 z hoch 4 plus 7 v hoch 3 Klammer zu Klammer auf 7 v hoch 3 minus 5 z "
     "hoch 4 Klammer zu"},
    {"task to factorise", "9 x^2 + 12 x y + 4 y^2", "9 x hoch 2 plus 12 x y plus 4 y hoch 2"},
    {"solution line", "= 100 u^2 x^6 - 196", "gleich 100 u hoch 2 x hoch 6 minus 196"},
    {"intermediate line", "= 2 a^3 v^14 ( 16 c^2 + 184 c m^3 + 529 m^6 )",
     "gleich 2 a hoch 3 v hoch 14 mal Klammer auf 16 c hoch 2 plus 184 c m hoch 3 plus 529 m "
     "hoch 6 Klammer zu"},
    {"typed without blanks", "2v^14a^3(529m^6+16c^2+184m^3c)",
     "2 v hoch 14 a hoch 3 mal Klammer auf 529 m hoch 6 plus 16 c hoch 2 plus 184 m hoch 3 c "
     "Klammer zu"},
    {"typed with stars", "12*x^2*y+3*(a-b)",
     "12 mal x hoch 2 mal y plus 3 mal Klammer auf a minus b Klammer zu"},
    {"letters as typed", "3A^2 xy", "3 A hoch 2 x y"},
    {"a single letter", "a", "a"},
    {"a half-typed power", "x^", "x hoch"},
    {"blanks only", "   ", ""},
    {"nothing", "", ""},
    {"other characters stay", "Eingabe?", "E i n g a b e ?"},
    {"a superscript digit stays whole", "x²", "x ²"},
};

TEST(SpokenFormula, SaysEveryFormInWords) {
  for (const Case& c : Cases) {
    // The last row needs whole UTF-8 characters: ² takes two bytes, and splitting them would leave
    // invalid text. An unfinished power such as x^ still says "hoch", so half-typed input has
    // words too.
    EXPECT_EQ(quadrel::SpokenFormula(c.shown), c.spoken) << c.name << ": " << c.shown;
  }
}

}  // namespace
