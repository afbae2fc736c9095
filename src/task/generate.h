// Random monomials for slots c, a and b, harder as the level rises.
#pragma once

#include <cstdint>
#include <string>

#include "task/random.h"
#include "task/task.h"

namespace quadrel {

// The greatest common divisor, by Euclid's algorithm; Gcd(m, 0) is m.
std::uint16_t Gcd(std::uint16_t m, std::uint16_t n);

// The number of variables of `slot` at `level`.
// REQUIRES: `slot` is SlotC, SlotA or SlotB.
std::uint8_t DrawVariableCount(Slot slot, std::uint8_t level, Random& random);

// A coefficient coprime to `partner`, for a monomial with `variableCount` variables.
// REQUIRES: `slot` is SlotC, SlotA or SlotB; `level` is at most TopLevel.
std::uint16_t DrawCoefficient(Slot slot, std::uint8_t variableCount, std::uint16_t partner,
                              std::uint8_t level, Random& random);

// Fills `slot` completely, using none of the letters in `excluded` (nor o and l).
// REQUIRES: `slot` is SlotC, SlotA or SlotB; `level` is at most TopLevel, where the letters
// never run out.
void GenerateMonomial(Task& task, Slot slot, std::uint16_t partner, std::string excluded,
                      std::uint8_t level, Random& random);

}  // namespace quadrel
