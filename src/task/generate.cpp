#include "task/generate.h"

#include <cassert>
#include <string_view>

#include "util/yield.h"

namespace quadrel {

namespace {

// Bit i stands for the letter 'a' + i; characters other than the lower-case letters are dropped.
std::uint32_t LetterBits(std::string_view letters) {
  std::uint32_t bits = 0;
  for (const char letter : letters) {
    if (letter >= 'a' && letter <= 'z') bits |= 1u << (letter - 'a');
  }
  return bits;
}

// Read by assertions only, so unused where they are compiled out.
[[maybe_unused]] constexpr bool IsGenerated(Slot slot) {
  return slot == SlotC || slot == SlotA || slot == SlotB;
}

}  // namespace

std::uint16_t Gcd(std::uint16_t m, std::uint16_t n) {
  if (n == 0) return m;
  std::uint16_t r = 0;
  do {
    r = m % n;
    m = n;
    n = r;
    YieldToWindow();
  } while (r != 0);
  return m;
}

std::uint8_t DrawVariableCount(Slot slot, std::uint8_t level, Random& random) {
  assert(IsGenerated(slot));
  switch (slot) {
    case SlotC:
      return level < 5 ? 0 : static_cast<std::uint8_t>(random(level - 3u));
    case SlotA:
      return static_cast<std::uint8_t>(level / 5 + 1);
    default:
      return static_cast<std::uint8_t>(random((level + 7u) / 3));
  }
}

std::uint16_t DrawCoefficient(Slot slot, std::uint8_t variableCount, std::uint16_t partner,
                              std::uint8_t level, Random& random) {
  assert(IsGenerated(slot) && level <= TopLevel);
  if (slot == SlotC && level <= 3) return 1;
  // A bare number is never 1 (except at level 0), so it starts one higher.
  const unsigned offset = variableCount == 0 ? 2 : 1;
  std::uint16_t candidate = 0;
  do {
    const unsigned first = random(6);
    candidate = static_cast<std::uint16_t>(first + random(level) + offset);
    YieldToWindow();
  } while (Gcd(candidate, partner) != 1);
  return level == 0 ? 1 : candidate;
}

void GenerateMonomial(Task& task, Slot slot, std::uint16_t partner, std::string excluded,
                      std::uint8_t level, Random& random) {
  assert(IsGenerated(slot) && level <= TopLevel);
  // The letters that may not be drawn, one bit each: the excluded ones, o and l, and those drawn.
  std::uint32_t taken = LetterBits(excluded) | LetterBits("ol");
  TMonomial& m = task.Monomials[slot];
  m.VariableCount = DrawVariableCount(slot, level, random);
  m.Coefficient = DrawCoefficient(slot, m.VariableCount, partner, level, random);
  m.Letters.clear();
  for (std::size_t i = 0; i < m.VariableCount; ++i) {
    unsigned letter = 0;
    do {
      letter = random(26);
      YieldToWindow();
    } while ((taken >> letter) & 1u);
    taken |= 1u << letter;
    m.Letters += static_cast<char>('a' + letter);
    if (level < 2 || (level == 2 && m.VariableCount >= 2)) {
      m.Exponents[i] = 1;
    } else {
      const unsigned first = random(level + 1u);
      m.Exponents[i] = static_cast<std::uint8_t>(first + random(level + 1u) + 1);
    }
  }
}

}  // namespace quadrel
