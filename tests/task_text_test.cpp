/*
 * Compares the written texts of tasks character by character, blanks included. The bracket
 * functions take slot numbers and give a fixed text, so they are checked directly. The task texts
 * choose their form with a random generator, so those tests go through many seeds, either until a
 * wanted form turns up or to show that no other form does.
 */
#include <gtest/gtest.h>

#include "task/task_text.h"
#include "test_task.h"

namespace quadrel {
namespace {

using testing::Mono;
using testing::TaskOf;

// A monomial with letters brings a blank of its own at the end, a plain number does not: hence two
// blanks in "6  (" but three in "2 d   (". A prefactor of 1 is left out.
TEST(BracketTexts, BlanksAroundMonomialsAndNumbers) {
  const Task level0 = TaskOf(Mono(1), Mono(1, {{'w', 1}}), Mono(1), FormulaKind::SquareOfSum);
  EXPECT_EQ(SquareBracketText(level0, 0, 1, 2, '+'), "(  w  + 1  )^2");

  const Task product =
      TaskOf(Mono(1), Mono(3, {{'v', 1}}), Mono(7), FormulaKind::SumTimesDifference);
  // The last argument says whether the bracket with the plus comes first.
  EXPECT_EQ(ProductBracketText(product, 0, 1, 2, true), "(  3 v  + 7  ) (  3 v  - 7  )");
  EXPECT_EQ(ProductBracketText(product, 0, 1, 2, false), "(  3 v  - 7  ) (  3 v  + 7  )");

  const Task crossed =
      TaskOf(Mono(6), Mono(7, {{'v', 3}}), Mono(5, {{'z', 4}}), FormulaKind::SumTimesDifference);
  // The second bracket takes the two monomials in the opposite order to the first. Passing slots 2
  // and 1 with the plus first gives (b + a)(a - b), and slots 1 and 2 with the minus first give (a
  // - b)(b + a), so the value is a^2 - b^2 both times.
  EXPECT_EQ(CrossedProductBracketText(crossed, 0, 2, 1, true),
            "6  (  5 z^4  + 7 v^3   ) (  7 v^3  - 5 z^4   )");
  EXPECT_EQ(CrossedProductBracketText(crossed, 0, 1, 2, false),
            "6  (  7 v^3  - 5 z^4   ) (  5 z^4  + 7 v^3   )");

  const Task prefactor =
      TaskOf(Mono(2, {{'d', 1}}), Mono(1, {{'x', 2}, {'y', 1}}), Mono(3), FormulaKind::SquareOfSum);
  EXPECT_EQ(SquareBracketText(prefactor, 0, 1, 2, '+'), "2 d   (  x^2 y  + 3  )^2");
}

// Every written form of the task text, with the draw that selects it.
struct TextCase {
  const char* name;
  FormulaKind kind;
  Mode mode;
  std::uint8_t level;
  const char* text;
};

// Multiplied out, the numbers are 4 * 5^2 = 100, 2 * 4 * 5 * 7 = 280 and 4 * 7^2 = 196.
TEST(TaskText, AllWrittenFormsOccurWithTheirExactText) {
  // c = 4, a = 5 u x^3, b = 7: a level-4 task.
  const TextCase cases[] = {
      {"square plus", FormulaKind::SquareOfSum, Mode::Multiply, 4, "4  (  5 u x^3  + 7  )^2"},
      {"square minus", FormulaKind::SquareOfDifference, Mode::Multiply, 4,
       "4  (  5 u x^3  - 7  )^2"},
      {"product a+b first", FormulaKind::SumTimesDifference, Mode::Multiply, 4,
       "4  (  5 u x^3  + 7  ) (  5 u x^3  - 7  )"},
      {"product a-b first", FormulaKind::SumTimesDifference, Mode::Multiply, 4,
       "4  (  5 u x^3  - 7  ) (  5 u x^3  + 7  )"},
      {"product b+a first", FormulaKind::SumTimesDifference, Mode::Multiply, 4,
       "4  (  7 + 5 u x^3   ) (  5 u x^3  - 7  )"},
      {"kind 1 in term order", FormulaKind::SquareOfSum, Mode::Factorise, 4,
       "100 u^2 x^6   +  280 u x^3   +  196"},
      {"kind 1 middle term first", FormulaKind::SquareOfSum, Mode::Factorise, 4,
       "280 u x^3   +  100 u^2 x^6   +  196"},
      {"kind 1 middle term last", FormulaKind::SquareOfSum, Mode::Factorise, 4,
       "100 u^2 x^6   +  196  +  280 u x^3 "},
      {"kind 2 in term order", FormulaKind::SquareOfDifference, Mode::Factorise, 4,
       "100 u^2 x^6   -  280 u x^3   +  196"},
      {"kind 2 middle term last", FormulaKind::SquareOfDifference, Mode::Factorise, 4,
       "100 u^2 x^6   +  196  -  280 u x^3 "},
      {"difference of squares", FormulaKind::SumTimesDifference, Mode::Factorise, 4,
       "100 u^2 x^6   -  196"},
  };
  for (const auto& c : cases) {
    const Task task = TaskOf(Mono(4), Mono(5, {{'u', 1}, {'x', 3}}), Mono(7), c.kind);
    bool seen = false;
    // Each seed starts a new generator, and the search ends at the first match. This shows that a
    // form can occur; it does not rule out others.
    for (std::uint64_t seed = 0; seed < 200 && !seen; ++seed) {
      Random random(seed);
      // The mode in the table only picks the function to call; it is not passed to the task.
      const std::string text = c.mode == Mode::Factorise ? FactoriseTaskText(task, c.level, random)
                                                         : MultiplyTaskText(task, c.level, random);
      seen = text == c.text;
    }
    EXPECT_TRUE(seen) << c.name;
  }
}

// Here all seeds must agree, so the middle term 2 * 6 * 5 = 60 never moves at level 2, while at
// level 4 it may come first or last.
TEST(TaskText, BelowLevelThreeTheSumKeepsTermOrder) {
  const Task task = TaskOf(Mono(1), Mono(6, {{'k', 1}}), Mono(5), FormulaKind::SquareOfSum);
  for (std::uint64_t seed = 0; seed < 50; ++seed) {
    Random random(seed);
    EXPECT_EQ(FactoriseTaskText(task, 2, random), "36 k^2   +  60 k   +  25");
  }
}

// Only the order of the two brackets varies at level 0; the form with b in front, seen at level 4,
// must not appear.
TEST(TaskText, LevelZeroProductComesInTwoFormsOnly) {
  const Task task = TaskOf(Mono(1), Mono(1, {{'w', 1}}), Mono(1), FormulaKind::SumTimesDifference);
  for (std::uint64_t seed = 0; seed < 50; ++seed) {
    Random random(seed);
    const std::string text = MultiplyTaskText(task, 0, random);
    EXPECT_TRUE(text == "(  w  + 1  ) (  w  - 1  )" || text == "(  w  - 1  ) (  w  + 1  )") << text;
  }
}

}  // namespace
}  // namespace quadrel
