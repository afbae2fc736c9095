/*
 * Draws monomials from seeded generators and holds their coefficients, letter counts and exponents
 * against a table of ranges for each level. The slots are filled in the order C, A, B, since each
 * later call is handed the coefficients and letters already used. Further tests pin down Gcd, the
 * exclusion of letters and the yields made during a draw.
 */
#include <gtest/gtest.h>

#include "task/generate.h"
#include "util/yield.h"

namespace quadrel {
namespace {

TEST(Gcd, Euclid) {
  EXPECT_EQ(Gcd(12, 18), 6);
  EXPECT_EQ(Gcd(7, 1), 1);
  EXPECT_EQ(Gcd(1, 9), 1);
  EXPECT_EQ(Gcd(35, 12), 1);
  EXPECT_EQ(Gcd(156, 13), 13);
}

// The ranges by level: what each slot may hold, checked over many draws.
struct LevelRange {
  int level;
  int cVariablesMax, aVariables, bVariablesMax;
  int bareMin, bareMax, withVariablesMax, exponentMax;
};

TEST(GenerateMonomial, StaysInsideTheRangesOfEachLevel) {
  const LevelRange ranges[] = {
      {0, 0, 1, 1, 1, 1, 1, 1},    {1, 0, 1, 1, 2, 7, 6, 1},    {2, 0, 1, 2, 2, 8, 7, 5},
      {3, 0, 1, 2, 2, 9, 8, 7},    {4, 0, 1, 2, 2, 10, 9, 9},   {5, 1, 2, 3, 2, 11, 10, 11},
      {6, 2, 2, 3, 2, 12, 11, 13}, {7, 3, 2, 3, 2, 13, 12, 15},
  };
  for (const auto& r : ranges) {
    Random random(static_cast<std::uint64_t>(1000 + r.level));
    const auto level = static_cast<std::uint8_t>(r.level);
    for (int round = 0; round < 400; ++round) {
      Task task;
      // Bound before anything is drawn: the references see what the calls below write into the
      // task, so the order of those calls matters.
      const TMonomial& c = task.Monomials[SlotC];
      const TMonomial& a = task.Monomials[SlotA];
      const TMonomial& b = task.Monomials[SlotB];
      GenerateMonomial(task, SlotC, 1, "", level, random);
      GenerateMonomial(task, SlotA, c.Coefficient, c.Letters, level, random);
      // At level 7 this product reaches at most 13 * 12 = 156, so the cast loses nothing.
      GenerateMonomial(task, SlotB, static_cast<std::uint16_t>(c.Coefficient * a.Coefficient),
                       c.Letters + a.Letters, level, random);
      SCOPED_TRACE("level " + std::to_string(r.level));
      EXPECT_LE(c.VariableCount, r.cVariablesMax);
      EXPECT_EQ(a.VariableCount, r.aVariables);
      EXPECT_LE(b.VariableCount, r.bVariablesMax);
      if (r.level <= 3) {
        EXPECT_EQ(c.Coefficient, 1);
      }
      for (const TMonomial* m : {&c, &a, &b}) {
        // Up to level 3 the coefficient of C is fixed at 1, which bareMin 2 would reject from
        // level 1 on.
        if (m == &c && r.level <= 3) continue;
        if (m->VariableCount == 0) {
          EXPECT_GE(m->Coefficient, r.bareMin);
          EXPECT_LE(m->Coefficient, r.bareMax);
        } else {
          EXPECT_GE(m->Coefficient, 1);
          EXPECT_LE(m->Coefficient, r.withVariablesMax);
        }
        for (std::size_t i = 0; i < m->VariableCount; ++i) {
          EXPECT_GE(m->Exponents[i], 1);
          EXPECT_LE(m->Exponents[i], r.exponentMax);
          // The exponent limit 5 of level 2 holds for a single variable only.
          if (r.level == 2 && m->VariableCount >= 2) {
            EXPECT_EQ(m->Exponents[i], 1);
          }
        }
      }
      EXPECT_EQ(Gcd(a.Coefficient, c.Coefficient), 1);
      EXPECT_EQ(Gcd(b.Coefficient, static_cast<std::uint16_t>(c.Coefficient * a.Coefficient)), 1);
    }
  }
}

TEST(GenerateMonomial, NeverDrawsAnExcludedLetter) {
  Random random(7);
  for (int round = 0; round < 300; ++round) {
    Task task;
    // Besides x, y and z the list omits l and o, so the check below also demands that those two
    // are never drawn. Three letters remain, just enough for the three variables B may have at
    // level 7.
    GenerateMonomial(task, SlotB, 1, "abcdefghijkmnpqrstuvw", 7, random);
    for (char letter : task.Monomials[SlotB].Letters) EXPECT_TRUE(letter >= 'x') << letter;
  }
}

int yields = 0;
void CountYield() { ++yields; }

TEST(GenerateMonomial, YieldsToTheWindowWhileDrawing) {
  SetYieldHook(CountYield, std::chrono::nanoseconds::zero());  // count every yield
  yields = 0;
  Random random(3);
  Task task;
  GenerateMonomial(task, SlotA, 1, "", 4, random);
  // The hook outlives the test unless it is taken out here.
  SetYieldHook(nullptr);
  // At least one coefficient candidate, one division step and one letter candidate.
  EXPECT_GE(yields, 3);
}

}  // namespace
}  // namespace quadrel
