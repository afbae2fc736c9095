// Building tasks by hand for the tests.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "task/build_task.h"

namespace quadrel::testing {

// A monomial from its coefficient and (letter, exponent) pairs in drawing order.
inline TMonomial Mono(std::uint16_t coefficient,
                      std::initializer_list<std::pair<char, int>> factors = {}) {
  TMonomial m;
  m.Coefficient = coefficient;
  for (const auto& [letter, exponent] : factors) {
    m.Exponents[m.Letters.size()] = static_cast<std::uint8_t>(exponent);
    m.Letters += letter;
  }
  m.VariableCount = static_cast<std::uint8_t>(m.Letters.size());
  return m;
}

// A task with c, a and b given, every derived slot and text filled the way BuildTask fills them.
inline Task TaskOf(const TMonomial& c, const TMonomial& a, const TMonomial& b, FormulaKind kind,
                   Mode mode = Mode::Multiply) {
  Task task;
  task.Monomials[SlotC] = c;
  task.Monomials[SlotA] = a;
  task.Monomials[SlotB] = b;
  DeriveMonomials(task);
  task.FormulaKind = kind;
  task.Mode = mode;
  return task;
}

// The task of the help text: 2 a^3 v^14 ( 4 c + 23 m^3 )^2.
inline Task HelpTextTask(FormulaKind kind = FormulaKind::SquareOfSum, Mode mode = Mode::Multiply) {
  return TaskOf(Mono(2, {{'a', 3}, {'v', 14}}), Mono(4, {{'c', 1}}), Mono(23, {{'m', 3}}), kind,
                mode);
}

}  // namespace quadrel::testing
