// Random monomials for slots c, a and b, harder as the level rises.
#pragma once

#include <cstdint>
#include <string>

#include "task/random.h"
#include "task/task.h"

namespace quadrel {

// Euclid's algorithm; n is at least 1 in every call.
std::uint16_t Gcd(std::uint16_t m, std::uint16_t n);

// The number of variables of slot 0, 1 or 2 at `level`.
std::uint8_t DrawVariableCount(Slot slot, std::uint8_t level, Random& random);

// A coefficient coprime to `partner`, for a monomial with `variableCount` variables.
std::uint16_t DrawCoefficient(Slot slot, std::uint8_t variableCount, std::uint16_t partner,
                              std::uint8_t level, Random& random);

// Fills slot 0, 1 or 2 completely, using none of the letters in `excluded` (nor o and l).
void GenerateMonomial(Task& task, Slot slot, std::uint16_t partner, std::string excluded,
                      std::uint8_t level, Random& random);

}  // namespace quadrel
