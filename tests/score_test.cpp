/*
 * Checks the arithmetic of the game: points for an answer, the penalty, the level a score reaches
 * and how level and score are shown. Points contain a random part above level 0, so those tests
 * draw repeatedly and compare with a range. The other rules are fixed and are checked by tables,
 * mostly at the values where a result changes.
 */
#include <gtest/gtest.h>

#include "check/normalize.h"
#include "game/score.h"

namespace quadrel {
namespace {

TEST(PointsForAnswer, CountsCharactersAfterSqueezingBlanksAndStars) {
  // At level 0 an answer earns exactly one point per character, so the expected points are the
  // count itself. The last literal is split because the a after \xA4 would otherwise be read as
  // another hex digit.
  const std::pair<const char*, int> cases[] = {
      {"", 0},
      {"ab", 2},
      {"a * b", 3},  // the blanks on both sides of "*" merge into one
      {"a*b", 2},
      {"a    b", 3},
      {"a**  *b", 3},
      {"\xC3\xA4"
       "a",
       2},  // an umlaut counts as one character
  };
  Random random(1);
  for (const auto& [answer, n] : cases) EXPECT_EQ(PointsForAnswer(answer, 0, random), n) << answer;
}

TEST(PointsForAnswer, RatesOfEveryLevel) {
  const std::string answer = "x^2 + 2x + 1";  // 12 characters
  for (int level = 0; level <= 7; ++level) {
    // At level 2 the 12 characters give 36 + 8 = 44 points at least and 44 + 3 = 47 at most; at
    // level 0 both ends are 12. The many draws are there to meet both ends, not just to stay
    // between them.
    const int least = 12 * (level + 1) + level * (level + 2);
    const int most = least + (level == 0 ? 0 : 2 * level - 1);
    Random random(static_cast<std::uint64_t>(level));
    bool lowest = false, highest = false;
    for (int i = 0; i < 500; ++i) {
      const int points = PointsForAnswer(answer, static_cast<std::uint8_t>(level), random);
      ASSERT_GE(points, least) << level;
      ASSERT_LE(points, most) << level;
      lowest |= points == least;
      highest |= points == most;
    }
    EXPECT_TRUE(lowest && highest) << level;
  }
}

// Single blanks survive normalising and earn points. The spaced answer has 56 characters, so 3 *
// 56 + 8 = 176 at least; the tight one has 42, so 134.
TEST(PointsForAnswer, HelpTextAnswerAtLevelTwo) {
  Random random(2);
  const std::string spaced =
      NormalizeInput("32 a^3 c^2 v^14 + 368 a^3 c m^3 v^14 + 1058 a^3 m^6 v^14");
  const std::string tight = NormalizeInput("32a^3c^2v^14+368a^3cm^3v^14+1058a^3m^6v^14");
  for (int i = 0; i < 50; ++i) {
    const int wide = PointsForAnswer(spaced, 2, random);
    EXPECT_TRUE(wide >= 176 && wide <= 179) << wide;
    const int narrow = PointsForAnswer(tight, 2, random);
    EXPECT_TRUE(narrow >= 134 && narrow <= 137) << narrow;
  }
}

TEST(PointsForAnswer, WrapsAtSixteenBits) {
  Random random(1);
  EXPECT_EQ(PointsForAnswer(std::string(70000, 'a'), 0, random), 70000 - 65536);
}

// The fifth is rounded up before it is taken off: 1723 loses 345, not 344, and 1 drops to 0. For
// the largest int, adding to the score before dividing would overflow.
TEST(Penalty, TakesAFifthRoundedUp) {
  const std::pair<int, int> cases[] = {
      {0, 0},  {1, 0},       {2, 1},       {5, 4},
      {10, 8}, {1723, 1378}, {2256, 1804}, {2147483647, 1717986917}};
  for (const auto& [before, after] : cases) EXPECT_EQ(ScoreAfterPenalty(before), after) << before;
}

TEST(LevelForScore, SmallestScoreOfEachLevel) {
  // From level 1 on these are 36 * n * n - 6 * n + 1, for example 144 - 12 + 1 = 133 for level 2.
  // One point less must still give the level below.
  const int smallest[] = {0, 31, 133, 307, 553, 871, 1261, 1723, 2257};
  for (int level = 0; level <= 8; ++level) {
    EXPECT_EQ(LevelForScore(smallest[level]), level);
    if (level > 0) {
      EXPECT_EQ(LevelForScore(smallest[level] - 1), level - 1);
    }
  }
}

TEST(LevelForScore, IntegerRuleHoldsForEveryScoreOfAGame) {
  for (int score = 0; score < 5000; ++score) {
    int level = 0;
    while (score >= 36 * (level + 1) * (level + 1) - 6 * (level + 1) + 1) ++level;
    ASSERT_EQ(LevelForScore(score), level) << score;
  }
}

TEST(LevelForScore, HugeScoresStayGameOver) {
  // By the rule above this score reaches level 258, which would turn into 2 if cut to eight bits.
  EXPECT_GE(LevelForScore(2'400'000), 8);
  EXPECT_GE(LevelForScore(2147483647), 8);
  EXPECT_EQ(LevelForScore(-5), 0);
}

TEST(LevelName, CaptionsOfTheLevelLine) {
  const char* const names[] = {"Einstiegsniveau",          "Niveau: Bezirksliga",
                               "Niveau: Landesliga",       "Niveau: Oberliga",
                               "Niveau: 2. Bundesliga",    "Niveau: 1. Bundesliga",
                               "Champions\xC2\xB4 League", "Weltmeisterschaft",
                               "Niveau: undefiniert",      "Niveau: undefiniert"};
  for (int level = 0; level <= 9; ++level) {
    EXPECT_EQ(LevelName(static_cast<std::uint8_t>(level)), names[level]);
  }
  EXPECT_EQ(LevelName(255), "Niveau: undefiniert");
}

TEST(ScoreColour, SuccessAboveZeroRedAtZero) {
  EXPECT_EQ(ScoreColour(1), SuccessColor);
  EXPECT_EQ(ScoreColour(0), clRed);
  // The extra parentheses keep the macro from taking the commas inside the braces as argument
  // separators.
  EXPECT_EQ(SuccessColor, (Colour{62, 224, 0}));
}

}  // namespace
}  // namespace quadrel
