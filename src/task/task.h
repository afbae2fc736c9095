// A task: the nine monomials of c(a ± b)^2 or c(a + b)(a - b), their texts and the text shown.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "task/monomial.h"
#include "task/random.h"
#include "task/slot.h"

namespace quadrel {

inline constexpr std::uint8_t TopLevel = 7;  // the highest level of play; above it the game is over

struct Task {
  std::array<TMonomial, SlotCount> Monomials{};  // indexed by Slot
  std::array<std::string, SlotCount> MonomialTexts{};
  std::uint8_t FormulaKind = 0;  // 1, 2 or 3; 0 for a task never built
  bool Mode =
      false;  // the mode the task was built in: false "Multiplizieren", true "Faktorisieren"
  std::string TaskText;
};

// Derives slots 3 to 8 from c, a and b and renders all nine slots into MonomialTexts.
void DeriveMonomials(Task& task);

// A complete new task for level 0..7. Below level 7 it is built in `mode`; from level 7 on it draws
// its own.
Task BuildTask(std::uint8_t level, bool mode, Random& random);

}  // namespace quadrel
