// A task: the nine monomials of c(a ± b)^2 or c(a + b)(a - b), their texts and the text shown.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "task/monomial.h"
#include "task/slot.h"

namespace quadrel {

inline constexpr std::uint8_t TopLevel = 7;  // the highest level of play; above it the game is over

// The binomial formula a task is built on, with c, a and b in slots 0, 1 and 2.
enum class FormulaKind : std::uint8_t {
  SquareOfSum = 1,         // c(a + b)^2
  SquareOfDifference = 2,  // c(a - b)^2
  SumTimesDifference = 3,  // c(a + b)(a - b)
};

// What the pupil does with a task: multiply it out ("Multiplizieren") or factorise it
// ("Faktorisieren").
enum class Mode : std::uint8_t { Multiply, Factorise };

struct Task {
  std::array<TMonomial, SlotCount> Monomials{};  // indexed by Slot
  std::array<std::string, SlotCount> MonomialTexts{};
  quadrel::FormulaKind FormulaKind{};  // FormulaKind{}, no formula, for a task never built
  quadrel::Mode Mode = quadrel::Mode::Multiply;  // the mode the task was built in
  std::string TaskText;
};

}  // namespace quadrel
