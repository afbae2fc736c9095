#include "task/monomial.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "task/task.h"
#include "util/yield.h"

namespace quadrel {

namespace {

// The letters a monomial really holds: never more than its record has room for.
std::size_t UsedLetters(const TMonomial& m) {
  return std::min<std::size_t>({m.VariableCount, m.Letters.size(), MaxLetters});
}

}  // namespace

void SquareMonomial(Task& task, Slot src, Slot dst) {
  const TMonomial from = task.Monomials[src];
  TMonomial& to = task.Monomials[dst];
  to.VariableCount = from.VariableCount;
  to.Coefficient = static_cast<std::uint16_t>(from.Coefficient * from.Coefficient);
  to.Letters = from.Letters.substr(0, MaxLetters);
  const std::size_t count = std::min<std::size_t>(from.VariableCount, MaxLetters);
  for (std::size_t i = 0; i < count; ++i) {
    to.Exponents[i] = static_cast<std::uint8_t>(2 * from.Exponents[i]);
  }
}

void MultiplyMonomials(Task& task, Slot x, Slot y, Slot dst, bool doubled) {
  // The factors of a product in a task share no letter, so the product just lists both.
  const TMonomial left = task.Monomials[x];
  const TMonomial right = task.Monomials[y];
  TMonomial& to = task.Monomials[dst];
  to.VariableCount = static_cast<std::uint8_t>(left.VariableCount + right.VariableCount);
  auto coefficient = static_cast<std::uint16_t>(left.Coefficient * right.Coefficient);
  if (doubled) coefficient = static_cast<std::uint16_t>(2 * coefficient);
  to.Coefficient = coefficient;
  to.Letters = (left.Letters + right.Letters).substr(0, MaxLetters);
  const std::size_t leftCount = std::min<std::size_t>(left.VariableCount, MaxLetters);
  for (std::size_t i = 0; i < leftCount; ++i) to.Exponents[i] = left.Exponents[i];
  for (std::size_t i = 0; i < right.VariableCount && leftCount + i < MaxLetters; ++i) {
    to.Exponents[leftCount + i] = right.Exponents[i];
  }
}

std::string MonomialToText(const Task& task, Slot slot) {
  const TMonomial& m = task.Monomials[slot];
  if (m.VariableCount == 0) return std::to_string(m.Coefficient);

  // Where each letter first occurs (walking backwards, the first occurrence is written last), so
  // the alphabet is walked without searching the letters.
  constexpr std::uint8_t Absent = 0xFF;
  std::array<std::uint8_t, 26> position;
  position.fill(Absent);
  for (std::size_t i = UsedLetters(m); i-- > 0;) {
    const char letter = m.Letters[i];
    if (letter >= 'a' && letter <= 'z') {
      position[static_cast<std::size_t>(letter - 'a')] = static_cast<std::uint8_t>(i);
    }
  }

  // Room for five digits and a blank, and nine letters with "^", three digits and a blank each.
  std::array<char, 6 + MaxLetters * 6> buffer;
  char* out = buffer.data();
  if (m.Coefficient > 1) {
    out = std::to_chars(out, buffer.data() + buffer.size(), m.Coefficient).ptr;
    *out++ = ' ';
  }
  // Variables are written in alphabetical order, whatever order they were drawn in.
  for (std::size_t letter = 0; letter < position.size(); ++letter) {
    if (position[letter] != Absent) {
      *out++ = static_cast<char>('a' + letter);
      const std::uint8_t exponent = m.Exponents[position[letter]];
      if (exponent > 1) {
        *out++ = '^';
        out = std::to_chars(out, buffer.data() + buffer.size(), exponent).ptr;
      }
      *out++ = ' ';
    }
    YieldToWindow();
  }
  return std::string(buffer.data(), out);
}

}  // namespace quadrel
