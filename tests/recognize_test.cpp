/*
 * Checks answers typed for tasks with known numbers against the verdict each should get. Judge
 * does the shared work: it normalises the typed text, asks whether it is the final result and, if
 * not, whether it is the intermediate one; ExpectVerdicts runs a table of answers against one
 * task. Two tests call the recognisers directly, because they look at the strings handed back by
 * reference, which Judge throws away. The tables show that certain written forms are accepted, not
 * every text of equal value.
 */
#include <gtest/gtest.h>

#include "check/normalize.h"
#include "check/recognize.h"
#include "test_task.h"

namespace quadrel {
namespace {

using testing::HelpTextTask;
using testing::Mono;
using testing::TaskOf;

// The verdict depends on the task's mode as well as the text: a prefactor before a squared bracket
// is Final when factorising but Wrong when multiplying, while a prefactor before the expanded
// bracket is Intermediate in both.
enum class Verdict { Final, Intermediate, Wrong };

Verdict Judge(const Task& task, const std::string& typed) {
  std::string solution, intermediate;
  const std::string normalized = NormalizeInput(typed);
  // The final form is tried first, so a text that matched both would count as Final.
  if (IsFinalResult(task, normalized, solution)) return Verdict::Final;
  if (IsIntermediateResult(task, normalized, intermediate)) return Verdict::Intermediate;
  return Verdict::Wrong;
}

struct Case {
  const char* typed;
  Verdict verdict;
};

void ExpectVerdicts(const Task& task, std::initializer_list<Case> cases) {
  for (const auto& c : cases) {
    // EXPECT_EQ does not end the loop, so one run reports all failing rows; the typed text and the
    // task tell them apart.
    EXPECT_EQ(Judge(task, c.typed), c.verdict) << c.typed << " in " << task.TaskText;
  }
}

// The monomials multiply out to 2 * 4^2 = 32, 2 * 2 * 4 * 23 = 368 and 2 * 23^2 = 1058. Summands
// may change places, and so may the variables within one, but the number must lead its summand, a
// leading plus is refused and a capital is a different letter. In the row with 32 inside the
// bracket, the prefactor is multiplied into one summand and still stands outside.
TEST(Recognize, HelpTextExampleMultiplying) {
  ExpectVerdicts(HelpTextTask(FormulaKind::SquareOfSum, Mode::Multiply),
                 {
                     {"32 a^3 c^2 v^14 + 368 a^3 c m^3 v^14 + 1058 a^3 m^6 v^14", Verdict::Final},
                     {"1058 m^6 a^3 v^14 + 32 v^14 c^2 a^3 + 368 m^3 c v^14 a^3", Verdict::Final},
                     {"32*a^3*c^2*v^14+368*a^3*c*m^3*v^14+1058*a^3*m^6*v^14", Verdict::Final},
                     {"32 A^3 c^2 v^14 + 368 a^3 c m^3 v^14 + 1058 a^3 m^6 v^14", Verdict::Wrong},
                     {"+32 a^3 c^2 v^14 + 368 a^3 c m^3 v^14 + 1058 a^3 m^6 v^14", Verdict::Wrong},
                     {"a^3 32 c^2 v^14 + 368 a^3 c m^3 v^14 + 1058 a^3 m^6 v^14", Verdict::Wrong},
                     {"2 a^3 v^14 ( 16 c^2 + 184 c m^3 + 529 m^6 )", Verdict::Intermediate},
                     {"2v^14a^3(529m^6+16c^2+184m^3c)", Verdict::Intermediate},
                     {"2 a^3 v^14 ( 32 a^3 c^2 v^14 + 184 c m^3 + 529 m^6 )", Verdict::Wrong},
                     {"2 a^3 v^14 ( 4 c + 23 m^3 )^2", Verdict::Wrong},
                     {"", Verdict::Wrong},
                 });
}

// The expanded sum is Wrong here because it is what the task shows, not a step towards the
// solution. The prefactor must stand in front, and the square must be written as ^2: the same
// bracket twice is refused.
TEST(Recognize, HelpTextExampleFactorising) {
  ExpectVerdicts(HelpTextTask(FormulaKind::SquareOfSum, Mode::Factorise),
                 {
                     {"2 a^3 v^14 ( 4 c + 23 m^3 )^2", Verdict::Final},
                     {"2a^3v^14(23m^3+4c)^2", Verdict::Final},
                     {"(4c+23m^3)^2 2a^3v^14", Verdict::Wrong},
                     {"2a^3v^14(4c+23m^3)(4c+23m^3)", Verdict::Wrong},
                     {"2 a^3 v^14 ( 16 c^2 + 184 c m^3 + 529 m^6 )", Verdict::Intermediate},
                     {"32 a^3 c^2 v^14 + 368 a^3 c m^3 v^14 + 1058 a^3 m^6 v^14", Verdict::Wrong},
                 });
}

// Both functions replace the string they are given whether or not the answer matches, and always
// with the same order and spacing. The sum typed first begins with 1058, yet the text handed back
// begins with 32.
TEST(Recognize, CanonicalTextsAreCandidateOneWhateverTheOutcome) {
  std::string solution = "old", intermediate = "old";
  const Task multiply = HelpTextTask(FormulaKind::SquareOfSum, Mode::Multiply);
  EXPECT_TRUE(IsFinalResult(
      multiply, NormalizeInput("1058 a^3 m^6 v^14 + 32 a^3 c^2 v^14 + 368 a^3 c m^3 v^14"),
      solution));
  EXPECT_EQ(solution, "32 a^3 c^2 v^14   +  368 a^3 c m^3 v^14   +  1058 a^3 m^6 v^14 ");
  EXPECT_FALSE(IsIntermediateResult(multiply, "nonsense", intermediate));
  EXPECT_EQ(intermediate, "2 a^3 v^14   (  16 c^2   +  184 c m^3   +  529 m^6   )");

  EXPECT_FALSE(
      IsFinalResult(HelpTextTask(FormulaKind::SquareOfSum, Mode::Factorise), "", solution));
  EXPECT_EQ(solution, "2 a^3 v^14   (  4 c  + 23 m^3   )^2");

  // Only the texts matter here, so the results of the next two calls are dropped. The middle terms
  // cancel for this kind, which leaves 2 * 16 = 32 and 2 * 529 = 1058.
  const Task kind3 = HelpTextTask(FormulaKind::SumTimesDifference, Mode::Multiply);
  IsFinalResult(kind3, "", solution);
  IsIntermediateResult(kind3, "", intermediate);
  EXPECT_EQ(solution, "32 a^3 c^2 v^14   -  1058 a^3 m^6 v^14 ");
  EXPECT_EQ(intermediate, "2 a^3 v^14   (  16 c^2  - 529 m^6   )");
}

// The task is complete apart from its kind, which lies outside the valid range 1 to 3. Unlike a
// wrong answer, such a task must leave the caller's strings untouched.
TEST(Recognize, UnbuiltTaskIsNeverRightAndLeavesTextsAlone) {
  Task task = HelpTextTask(FormulaKind::SquareOfSum, Mode::Multiply);
  for (const int kind : {0, 4, 255}) {
    task.FormulaKind = static_cast<FormulaKind>(kind);
    std::string solution = "kept", intermediate = "kept";
    EXPECT_FALSE(IsFinalResult(task, "", solution));
    EXPECT_FALSE(IsIntermediateResult(task, "", intermediate));
    EXPECT_EQ(solution, "kept");
    EXPECT_EQ(intermediate, "kept");
  }
}

// a = 3x, b = 2y, c = 5: ca² = 45x², 2abc = 60xy, cb² = 20y².
Task Numbers(FormulaKind kind, Mode mode) {
  // TaskOf takes the prefactor first, then a and b; another order would change the numbers in the
  // tables below.
  return TaskOf(Mono(5), Mono(3, {{'x', 1}}), Mono(2, {{'y', 1}}), kind, mode);
}

// Three summands have 3 * 2 * 1 = 6 orders, and the square of a sum accepts all of them, both
// multiplied out and inside the bracket.
TEST(Recognize, OrdersOfSummandsByFormulaKind) {
  ExpectVerdicts(Numbers(FormulaKind::SquareOfSum, Mode::Multiply),
                 {
                     {"45x^2+60xy+20y^2", Verdict::Final},
                     {"45x^2+20y^2+60xy", Verdict::Final},
                     {"60xy+45x^2+20y^2", Verdict::Final},
                     {"60xy+20y^2+45x^2", Verdict::Final},
                     {"20y^2+45x^2+60xy", Verdict::Final},
                     {"20y^2+60xy+45x^2", Verdict::Final},
                     {"5(9x^2+12xy+4y^2)", Verdict::Intermediate},
                     {"5(4y^2+12xy+9x^2)", Verdict::Intermediate},
                     {"5(12xy+4y^2+9x^2)", Verdict::Intermediate},
                     {"5(9x^2+4y^2+12xy)", Verdict::Intermediate},
                     {"5(12xy+9x^2+4y^2)", Verdict::Intermediate},
                     {"5(4y^2+9x^2+12xy)", Verdict::Intermediate},
                     {"5(3x+2y)^2", Verdict::Wrong},
                 });
  // An order that begins with the negative summand is refused, so four accepted orders remain
  // instead of six.
  ExpectVerdicts(Numbers(FormulaKind::SquareOfDifference, Mode::Multiply),
                 {
                     {"45x^2-60xy+20y^2", Verdict::Final},
                     {"45x^2+20y^2-60xy", Verdict::Final},
                     {"20y^2+45x^2-60xy", Verdict::Final},
                     {"20y^2-60xy+45x^2", Verdict::Final},
                     {"-60xy+45x^2+20y^2", Verdict::Wrong},
                     {"5(9x^2-12xy+4y^2)", Verdict::Intermediate},
                     {"5(9x^2+4y^2-12xy)", Verdict::Intermediate},
                     {"5(4y^2+9x^2-12xy)", Verdict::Intermediate},
                     {"5(4y^2-12xy+9x^2)", Verdict::Intermediate},
                     {"5(-12xy+9x^2+4y^2)", Verdict::Wrong},
                 });
  // With two summands, one of them negative, the same rule leaves a single order.
  ExpectVerdicts(Numbers(FormulaKind::SumTimesDifference, Mode::Multiply),
                 {
                     {"45x^2-20y^2", Verdict::Final},
                     {"-20y^2+45x^2", Verdict::Wrong},
                     {"5(9x^2-4y^2)", Verdict::Intermediate},
                     {"5(-4y^2+9x^2)", Verdict::Wrong},
                 });
}

// Near misses that stop short of an accepted text or run past it. 45x^22 begins with the whole of
// 45x^2, and 20y is the beginning of 20y^2, so comparing prefixes would let both through. Blanks
// and a star at the end add nothing once the text is normalised.
TEST(Recognize, OnlyTheWholeCandidateMatches) {
  ExpectVerdicts(Numbers(FormulaKind::SquareOfSum, Mode::Multiply),
                 {
                     {"45x^2+60xy+20y", Verdict::Wrong},
                     {"45x^2+60xy+20y^2+", Verdict::Wrong},
                     {"45x^2+60xy+20y^2 * ", Verdict::Final},
                     {"60xy+20y^2+45x", Verdict::Wrong},
                     {"60xy+20y^2+45x^22", Verdict::Wrong},
                     {"5(9x^2+12xy+4y^2", Verdict::Wrong},
                     {"5(9x^2+12xy+4y^2))", Verdict::Wrong},
                     {"5(4y^2+12xy+9x^2)^2", Verdict::Wrong},
                 });
  ExpectVerdicts(Numbers(FormulaKind::SumTimesDifference, Mode::Factorise),
                 {
                     {"5(3x+2y)(3x-2y", Verdict::Wrong},
                     {"5(3x-2y)(2y+3x)(", Verdict::Wrong},
                 });
}

TEST(Recognize, FactoredForms) {
  ExpectVerdicts(Numbers(FormulaKind::SquareOfSum, Mode::Factorise),
                 {
                     {"5(3x+2y)^2", Verdict::Final},
                     {"5(2y+3x)^2", Verdict::Final},
                     {"5(9x^2+12xy+4y^2)", Verdict::Intermediate},
                     {"45x^2+60xy+20y^2", Verdict::Wrong},
                 });
  // Both orders are right because (2y-3x)^2 equals (3x-2y)^2.
  ExpectVerdicts(Numbers(FormulaKind::SquareOfDifference, Mode::Factorise),
                 {
                     {"5(3x-2y)^2", Verdict::Final},
                     {"5(2y-3x)^2", Verdict::Final},
                 });
  // The sum may be turned round but the difference may not: (2y-3x)(3x+2y) gives 4y^2-9x^2, which
  // has the wrong sign. The prefactor must lead, although moving it would not change the product.
  ExpectVerdicts(Numbers(FormulaKind::SumTimesDifference, Mode::Factorise),
                 {
                     {"5(3x+2y)(3x-2y)", Verdict::Final},
                     {"5(3x-2y)(3x+2y)", Verdict::Final},
                     {"5(2y+3x)(3x-2y)", Verdict::Final},
                     {"5(3x-2y)(2y+3x)", Verdict::Final},
                     {"5(2y-3x)(3x+2y)", Verdict::Wrong},
                     {"5(3x+2y)(2y-3x)", Verdict::Wrong},
                     {"(3x+2y)(3x-2y)5", Verdict::Wrong},
                 });
}

// Without a prefactor the intermediate form still needs its brackets, since x^2+2x+1 alone is the
// sum to be factorised. A blank between ^ and the exponent does no harm.
TEST(Recognize, PrefactorOneIsNeverWritten) {
  const Task task =
      TaskOf(Mono(1), Mono(1, {{'x', 1}}), Mono(1), FormulaKind::SquareOfSum, Mode::Factorise);
  ExpectVerdicts(task, {
                           {"(x+1)^2", Verdict::Final},
                           {"(1+x)^2", Verdict::Final},
                           {"1(x+1)^2", Verdict::Wrong},
                           {"(x^2+2x+1)", Verdict::Intermediate},
                           {"x^2+2x+1", Verdict::Wrong},
                           {"(x+1)(x+1)", Verdict::Wrong},
                           {"(x + 1)^ 2", Verdict::Final},
                       });
}

// x x has the same value as x^2, but the power has to be written as one.
TEST(Recognize, RepeatedVariablesAreNotMerged) {
  const Task task = TaskOf(Mono(1), Mono(1, {{'x', 1}}), Mono(1), FormulaKind::SumTimesDifference);
  ExpectVerdicts(task, {{"x^2-1", Verdict::Final}, {"x x-1", Verdict::Wrong}});
}

}  // namespace
}  // namespace quadrel
