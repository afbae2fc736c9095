// One monomial, a whole number times powers of single-letter variables, and the operations on
// the slots of a task's monomial table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "task/slot.h"

namespace quadrel {

inline constexpr std::size_t MaxLetters = 9;
inline constexpr std::size_t MaxMonomialText = 50;

struct TMonomial {
  std::uint16_t Coefficient = 0;
  std::uint8_t VariableCount = 0;
  std::string Letters;                               // the variables in the order they were added
  std::array<std::uint8_t, MaxLetters> Exponents{};  // Exponents[i] is the power of Letters[i]
};

struct Task;

// Sets slot `dst` to the square of slot `src`.
void SquareMonomial(Task& task, Slot src, Slot dst);
// Sets slot `dst` to the product of slots `x` and `y`, doubled when `doubled`; the letters of `y`
// follow those of `x`, and the factors are taken to share none.
void MultiplyMonomials(Task& task, Slot x, Slot y, Slot dst, bool doubled);
// The number first, then the variables in alphabetical order, each followed by a blank; not cut
// to MaxMonomialText characters.
std::string MonomialToText(const Task& task, Slot slot);

}  // namespace quadrel
