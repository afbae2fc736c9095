/*
 * Checks how monomials are rendered, squared and multiplied, working on the slots of a Task. Mono
 * builds the operands, the operation writes its result into another slot, and most results are
 * read back through MonomialToText, so a rendering error shows up in the arithmetic tests too.
 */
#include <gtest/gtest.h>

#include "task/task.h"
#include "test_task.h"

namespace quadrel {
namespace {

using testing::Mono;

struct TextCase {
  const char* name;
  TMonomial monomial;
  const char* text;
};

TEST(MonomialToText, RendersNumberFirstThenSortedVariables) {
  const TextCase cases[] = {
      {"bare number", Mono(7), "7"},
      {"number one", Mono(1), "1"},
      {"coefficient one is not written", Mono(1, {{'b', 1}}), "b "},
      {"letters drawn y then x", Mono(12, {{'y', 4}, {'x', 2}}), "12 x^2 y^4 "},
      {"exponent with two digits", Mono(3, {{'x', 14}}), "3 x^14 "},
      {"four digits", Mono(1058, {{'v', 14}, {'m', 6}, {'a', 3}}), "1058 a^3 m^6 v^14 "},
  };
  for (const auto& c : cases) {
    Task task;
    task.Monomials[4] = c.monomial;
    EXPECT_EQ(MonomialToText(task, 4), c.text) << c.name;
  }
}

TEST(SquareMonomial, SquaresCoefficientAndDoublesEveryExponent) {
  Task task;
  task.Monomials[SlotA] = Mono(5, {{'z', 7}, {'b', 1}});
  SquareMonomial(task, SlotA, SlotA2);
  EXPECT_EQ(MonomialToText(task, SlotA2), "25 b^2 z^14 ");
  // Letters keeps the order in which they were drawn; only the rendered text is sorted, which is
  // why b comes first above.
  EXPECT_EQ(task.Monomials[SlotA2].Letters, "zb");

  task.Monomials[SlotB] = Mono(6);
  SquareMonomial(task, SlotB, SlotB2);
  EXPECT_EQ(MonomialToText(task, SlotB2), "36");
}

TEST(MultiplyMonomials, ListsLettersOfBothFactorsInOrder) {
  Task task;
  task.Monomials[SlotC] = Mono(2, {{'d', 1}});
  task.Monomials[SlotA2] = Mono(9, {{'y', 2}, {'x', 4}});
  // The last argument decides whether the product is doubled: here 2 * 9 = 18, in the next test 2
  // * 3 * 7 = 42.
  MultiplyMonomials(task, SlotC, SlotA2, SlotCA2, false);
  EXPECT_EQ(task.Monomials[SlotCA2].Letters, "dyx");
  EXPECT_EQ(task.Monomials[SlotCA2].VariableCount, 3);
  EXPECT_EQ(MonomialToText(task, SlotCA2), "18 d x^4 y^2 ");
}

TEST(MultiplyMonomials, DoubledProductWithBareNumber) {
  Task task;
  task.Monomials[SlotA] = Mono(3, {{'v', 1}});
  task.Monomials[SlotB] = Mono(7);
  MultiplyMonomials(task, SlotA, SlotB, Slot2AB, true);
  EXPECT_EQ(MonomialToText(task, Slot2AB), "42 v ");
}

// Five and five letters make ten, so the last one, j, is dropped together with its exponent 10.
TEST(MultiplyMonomials, KeepsAtMostNineLetters) {
  Task task;
  task.Monomials[0] = Mono(1, {{'a', 1}, {'b', 2}, {'c', 3}, {'d', 4}, {'e', 5}});
  task.Monomials[1] = Mono(1, {{'f', 6}, {'g', 7}, {'h', 8}, {'i', 9}, {'j', 10}});
  MultiplyMonomials(task, 0, 1, 2, false);
  EXPECT_EQ(task.Monomials[2].Letters, "abcdefghi");
  EXPECT_EQ(MonomialToText(task, 2), "a b^2 c^3 d^4 e^5 f^6 g^7 h^8 i^9 ");
}

// 300 * 300 * 2 = 180000, and 180000 - 2 * 65536 = 48928 is what the coefficient keeps.
TEST(MultiplyMonomials, CoefficientWrapsAtSixteenBits) {
  Task task;
  task.Monomials[0] = Mono(300);
  task.Monomials[1] = Mono(300);
  MultiplyMonomials(task, 0, 1, 2, true);
  EXPECT_EQ(task.Monomials[2].Coefficient, (300 * 300 * 2) % 65536);
}

}  // namespace
}  // namespace quadrel
