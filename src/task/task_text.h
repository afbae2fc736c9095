// Texts put together from the monomial texts of a task. Each of them REQUIRES that the task's
// MonomialTexts are rendered (BuildTask and DeriveMonomials do that).
#pragma once

#include <cstdint>
#include <string>

#include "task/random.h"
#include "task/task.h"

namespace quadrel {

// The summands x op y (op z), each operator between two blanks on either side.
std::string TwoTermText(const Task& task, Slot x, Slot y, char op);
std::string ThreeTermText(const Task& task, Slot x, Slot y, Slot z, char op1, char op2);

// c(x op y)^2.
std::string SquareBracketText(const Task& task, Slot c, Slot x, Slot y, char op);
// c(x + y)(x - y) when plus, else c(x - y)(x + y).
std::string ProductBracketText(const Task& task, Slot c, Slot x, Slot y, bool plus);
// c(x + y)(y - x) when plus, else c(x - y)(y + x).
std::string CrossedProductBracketText(const Task& task, Slot c, Slot x, Slot y, bool plus);

// The task text of each mode; both draw their written form at `level`.
// REQUIRES: task.FormulaKind is one of the formula kinds.
std::string MultiplyTaskText(const Task& task, std::uint8_t level, Random& random);
std::string FactoriseTaskText(const Task& task, std::uint8_t level, Random& random);

}  // namespace quadrel
