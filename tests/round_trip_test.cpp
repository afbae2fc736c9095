// Many generated tasks: their invariants hold, their own solutions typed back in other accepted
// ways are recognised, and a small change to a solution is not.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "check/normalize.h"
#include "check/recognize.h"
#include "task/build_task.h"
#include "task/generate.h"

namespace quadrel {
namespace {

// Tokens read with >> are never empty, so token[0] exists. A power such as x^2 is one token and
// counts as a variable; 32, + and ( do not.
bool IsVariableToken(const std::string& token) { return token[0] >= 'a' && token[0] <= 'z'; }

// Rewrites a canonical text the way a pupil might: the variables of each term in reverse
// order, and the tokens joined by nothing, a blank or "*" at random.
std::string TypedBack(const std::string& canonical, Random& random) {
  std::istringstream in(canonical);
  std::vector<std::string> tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  // Reverses each stretch of neighbouring variables in place: 32 a^3 c^2 v^14 becomes 32 v^14 c^2
  // a^3. On any other token end equals run, and stepping to end + 1 keeps the loop from standing
  // still.
  for (auto run = tokens.begin(); run != tokens.end();) {
    const auto end = std::find_if_not(run, tokens.end(), IsVariableToken);
    std::reverse(run, end);
    run = end == run ? end + 1 : end;
  }
  static const char* const joints[] = {"", " ", "*", " * ", "  "};
  // front() needs at least one token, so the canonical text must not be blank.
  std::string typed = tokens.front();
  for (std::size_t i = 1; i < tokens.size(); ++i) typed += joints[random(5)] + tokens[i];
  return typed;
}

// The first summand made negative: inside the first bracket, or in front of the sum.
std::string FirstSignFlipped(const std::string& canonical) {
  std::string flipped = canonical;
  const std::size_t bracket = flipped.find('(');
  // The sign changes the value, not just the spelling: (a + b)^2 turns into (-a + b)^2, and a sum
  // 32 ... + 368 ... into -32 ... + 368 ..., so neither recogniser may accept the result.
  flipped.insert(bracket == std::string::npos ? 0 : bracket + 1, "-");
  return flipped;
}

void ExpectInvariants(const Task& task, std::uint8_t level) {
  const TMonomial& c = task.Monomials[SlotC];
  const TMonomial& a = task.Monomials[SlotA];
  const TMonomial& b = task.Monomials[SlotB];
  std::string letters = c.Letters + a.Letters + b.Letters;
  EXPECT_EQ(letters.find_first_of("ol"), std::string::npos) << letters;
  std::sort(letters.begin(), letters.end());
  // After sorting, equal letters are neighbours, so this one search shows that no letter occurs
  // twice, within a monomial or across the three.
  EXPECT_EQ(std::adjacent_find(letters.begin(), letters.end()), letters.end()) << letters;
  EXPECT_EQ(Gcd(a.Coefficient, c.Coefficient), 1);
  EXPECT_EQ(Gcd(b.Coefficient, c.Coefficient), 1);
  EXPECT_EQ(Gcd(b.Coefficient, a.Coefficient), 1);
  // Integer division sets the steps: a has one variable up to level 4 and two from level 5. The
  // limit for b is 1 at level 0, 2 from level 2 and 3 from level 5; c has none below level 5 and
  // at most 3 at level 7.
  EXPECT_EQ(a.VariableCount, level / 5 + 1);
  EXPECT_LE(b.VariableCount, (level + 7) / 3 - 1);
  EXPECT_LE(c.VariableCount, level < 5 ? 0 : level - 4);
  for (const TMonomial* m : {&c, &a, &b}) {
    EXPECT_LE(m->Coefficient, level + 6);
    // There is one letter per variable, and the exponents are read by the same index.
    EXPECT_EQ(m->Letters.size(), m->VariableCount);
    for (std::size_t i = 0; i < m->VariableCount; ++i) EXPECT_LE(m->Exponents[i], 2 * level + 1);
  }
  for (const std::string& text : task.MonomialTexts) EXPECT_LE(text.size(), 45u) << text;
  EXPECT_GE(static_cast<int>(task.FormulaKind), 1);
  EXPECT_LE(static_cast<int>(task.FormulaKind), 3);
}

TEST(RoundTrip, GeneratedTasksRecogniseTheirOwnSolutions) {
  for (int level = 0; level <= 7; ++level) {
    for (const bool mode : {false, true}) {
      for (std::uint64_t seed = 0; seed < 300; ++seed) {
        // level * 2 + mode stays within 0 to 15, so no two rounds share a seed: seed 3 at level 5
        // with mode true gives 48 + 11 = 59.
        Random random(seed * 16 + static_cast<std::uint64_t>(level * 2 + mode));
        const Mode asked = mode ? Mode::Factorise : Mode::Multiply;
        const Task task = BuildTask(static_cast<std::uint8_t>(level), asked, random);
        SCOPED_TRACE(::testing::Message() << "level " << level << " mode " << mode << " seed "
                                          << seed << " task " << task.TaskText);
        ExpectInvariants(task, static_cast<std::uint8_t>(level));
        // At level 7 the task may come out in a mode other than the one asked for.
        if (level < 7) {
          EXPECT_EQ(task.Mode, asked);
        }

        std::string solution, intermediate;
        // The empty answer is wrong but still fetches the canonical texts, which the rest of the
        // round types back.
        ASSERT_FALSE(IsFinalResult(task, "", solution));
        ASSERT_FALSE(IsIntermediateResult(task, "", intermediate));

        std::string ignored;
        const std::string typedSolution = TypedBack(solution, random);
        EXPECT_TRUE(IsFinalResult(task, NormalizeInput(typedSolution), ignored)) << typedSolution;
        const std::string typedIntermediate = TypedBack(intermediate, random);
        EXPECT_TRUE(IsIntermediateResult(task, NormalizeInput(typedIntermediate), ignored))
            << typedIntermediate;
        const std::string flipped = FirstSignFlipped(solution);
        EXPECT_FALSE(IsFinalResult(task, NormalizeInput(flipped), ignored)) << flipped;
        EXPECT_FALSE(IsIntermediateResult(task, NormalizeInput(flipped), ignored)) << flipped;
      }
    }
  }
}

}  // namespace
}  // namespace quadrel
