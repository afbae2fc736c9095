#include "game/score.h"

#include <algorithm>
#include <cmath>

#include "game/texts.h"

namespace quadrel {

namespace {

// Asterisks vanish and every run of blanks counts as one blank; a character is a UTF-8 code
// point, so an umlaut pasted into the answer counts once.
std::size_t CountedLength(std::string_view normalizedInput) {
  std::size_t length = 0;
  char previous = 0;
  for (char ch : normalizedInput) {
    if (ch == '*') continue;
    const bool continuation = (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
    if (!(ch == ' ' && previous == ' ') && !continuation) ++length;
    previous = ch;
  }
  return length;
}

}  // namespace

std::uint16_t PointsForAnswer(std::string_view normalizedInput, std::uint8_t level,
                              Random& random) {
  // 16-bit arithmetic throughout: only an answer of thousands of characters would wrap.
  const auto n = static_cast<std::uint16_t>(CountedLength(normalizedInput));
  const unsigned draw = random(2u * level);
  return static_cast<std::uint16_t>(n * (level + 1u) + draw + level * (level + 2u));
}

std::int32_t ScoreAfterPenalty(std::int32_t score) {
  return static_cast<std::int32_t>(std::int64_t{score} * 4 / 5);
}

std::uint8_t LevelForScore(std::int32_t score) {
  if (score <= 0) return 0;
  const auto root = std::llround(std::sqrt(static_cast<double>(score)));
  return static_cast<std::uint8_t>(std::min<long long>(root / 6, 255));
}

std::string LevelName(std::uint8_t level) {
  return std::string(level <= TopLevel ? text::LevelNames[level] : text::LevelAfterGame);
}

Colour ScoreColour(std::int32_t score) { return score > 0 ? SuccessColor : clRed; }

}  // namespace quadrel
