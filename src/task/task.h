// A task: the nine monomials of c(a ± b)^2 or c(a + b)(a - b), their texts and the text shown.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "task/random.h"

namespace quadrel {

inline constexpr std::size_t MaxLetters = 9;
inline constexpr std::size_t MaxMonomialText = 50;
inline constexpr std::uint8_t TopLevel = 7;  // the highest level of play; above it the game is over

struct TMonomial {
  std::uint16_t Coefficient = 0;
  std::uint8_t VariableCount = 0;
  std::string Letters;                      // the variables in the order they were added
  std::array<std::uint8_t, 9> Exponents{};  // Exponents[i] is the power of Letters[i]
};

// The fixed role of each slot of Task::Monomials.
enum Slot : int {
  SlotC = 0,     // the prefactor c
  SlotA = 1,     // first summand a
  SlotB = 2,     // second summand b
  SlotA2 = 3,    // a^2
  Slot2AB = 4,   // 2ab
  SlotB2 = 5,    // b^2
  SlotCA2 = 6,   // c·a^2
  Slot2ABC = 7,  // c·2ab
  SlotCB2 = 8,   // c·b^2
};

struct Task {
  std::array<TMonomial, 9> Monomials{};
  std::array<std::string, 9> MonomialTexts{};
  std::uint8_t FormulaKind = 0;  // 1, 2 or 3; 0 for a task never built
  bool Mode =
      false;  // the mode the task was built in: false "Multiplizieren", true "Faktorisieren"
  std::string TaskText;
};

// Slot arguments outside 0..8 leave the task unchanged (and give an empty text).
void SquareMonomial(Task& task, int src, int dst);
void MultiplyMonomials(Task& task, int x, int y, int dst, bool doubled);
std::string MonomialToText(const Task& task, int slot);  // not cut to 50 characters

// Derives slots 3 to 8 from c, a and b and renders all nine slots into MonomialTexts.
void DeriveMonomials(Task& task);

// A complete new task for level 0..7. Below level 7 it is built in `mode`; from level 7 on it draws
// its own.
Task BuildTask(std::uint8_t level, bool mode, Random& random);

}  // namespace quadrel
