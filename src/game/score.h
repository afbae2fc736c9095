// Points for an answer, the withdrawal for a wrong one, and the level that follows from the score.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/colour.h"
#include "task/random.h"
#include "task/task.h"

namespace quadrel {

std::uint16_t PointsForAnswer(std::string_view normalizedInput, std::uint8_t level, Random& random);
std::int32_t ScoreAfterPenalty(std::int32_t score);  // the withdrawal for a wrong answer
std::uint8_t LevelForScore(std::int32_t score);      // 0..7 play, 8 and more: the game is over
std::string LevelName(std::uint8_t level);           // the caption of LevelL, UTF-8

// The colour of the score labels after an answer has been tested.
Colour ScoreColour(std::int32_t score);

}  // namespace quadrel
