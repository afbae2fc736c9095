// The formula kinds as data. Each kind is one row of Formulas: every written form of an answer
// that is accepted for it, and which of those forms its task text shows for each value of the
// task text's draw. Adding a formula kind means adding its FormulaKind and its row.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "task/slot.h"
#include "task/task.h"

namespace quadrel {

// At most `Capacity` values, held in place so that a constexpr row can hold a list of any length
// up to it (the standard library has no such container before C++26's std::inplace_vector).
template <typename T, std::size_t Capacity>
class InplaceList {
 public:
  constexpr InplaceList(std::initializer_list<T> values) : size_(values.size()) {
    assert(values.size() <= Capacity);
    std::copy(values.begin(), values.end(), values_.begin());
  }
  constexpr std::size_t size() const { return size_; }
  constexpr const T* begin() const { return values_.data(); }
  constexpr const T* end() const { return values_.data() + size_; }
  constexpr const T& operator[](std::size_t i) const {
    assert(i < size_);
    return values_[i];
  }

 private:
  std::array<T, Capacity> values_{};
  std::size_t size_;
};

// The summands of an expanded binomial by their role: a², 2ab and b² inside the bracket of the
// intermediate result, c·a², 2abc and c·b² once the prefactor c is multiplied in. So one order of
// the summands is written over either of the two slot triples.
enum class Term : std::uint8_t { ASquared, TwoAB, BSquared };

constexpr Slot ExpandedSlot(Term term) {
  constexpr std::array<Slot, 3> slots = {SlotCA2, Slot2ABC, SlotCB2};
  return slots[static_cast<std::size_t>(term)];
}
constexpr Slot BracketSlot(Term term) {
  constexpr std::array<Slot, 3> slots = {SlotA2, Slot2AB, SlotB2};
  return slots[static_cast<std::size_t>(term)];
}

// Two or three summands in a written order, joined by '+' or '-': Terms[0] Ops[0] Terms[1] and,
// with three, Ops[1] Terms[2].
struct SumOrder {
  std::array<Term, 3> Terms{};
  std::size_t Count = 0;
  std::array<char, 2> Ops{};
};
constexpr SumOrder Sum(Term first, char op, Term second) { return {{first, second}, 2, {op}}; }
constexpr SumOrder Sum(Term first, char op1, Term second, char op2, Term third) {
  return {{first, second, third}, 3, {op1, op2}};
}

// A factored form behind the prefactor c: (x op y)^2; or (x op y) times (x op' y), or crossed
// (y op' x), where op' is the other operator.
enum class Factoring : std::uint8_t { Square, Product, CrossedProduct };
struct FactoredForm {
  Factoring Shape = Factoring::Square;
  Slot X = SlotA;
  char Op = '+';
  Slot Y = SlotB;
};
constexpr FactoredForm Square(Slot x, char op, Slot y) { return {Factoring::Square, x, op, y}; }
constexpr FactoredForm Product(Slot x, char op, Slot y) { return {Factoring::Product, x, op, y}; }
constexpr FactoredForm Crossed(Slot x, char op, Slot y) {
  return {Factoring::CrossedProduct, x, op, y};
}

// The number of values of the task text's draw in mode "Faktorisieren", made from level 3 on.
inline constexpr std::size_t FactoriseTextDraws = 6;

struct Formula {
  FormulaKind Kind;
  // The accepted orders of the expanded sum, the canonical one first. Written out they are the
  // final result of multiplying; in a bracket behind c, the intermediate result of either mode.
  InplaceList<SumOrder, 6> Sums;
  // The accepted factored forms, the canonical one first: the final result of factorising.
  InplaceList<FactoredForm, 4> Factored;
  // The task text of mode "Multiplizieren" by the value of its draw, as an index into `Factored`;
  // a single entry means that nothing is drawn.
  InplaceList<std::uint8_t, 4> MultiplyTexts;
  // The task text of mode "Faktorisieren" by the value of its draw, as an index into `Sums`.
  std::array<std::uint8_t, FactoriseTextDraws> FactoriseTexts;
};

inline constexpr auto Formulas = [] {
  using enum Term;
  return std::to_array<Formula>({
      {.Kind = FormulaKind::SquareOfSum,
       .Sums = {Sum(ASquared, '+', TwoAB, '+', BSquared), Sum(ASquared, '+', BSquared, '+', TwoAB),
                Sum(TwoAB, '+', ASquared, '+', BSquared), Sum(TwoAB, '+', BSquared, '+', ASquared),
                Sum(BSquared, '+', ASquared, '+', TwoAB), Sum(BSquared, '+', TwoAB, '+', ASquared)},
       .Factored = {Square(SlotA, '+', SlotB), Square(SlotB, '+', SlotA)},
       .MultiplyTexts = {0},
       .FactoriseTexts = {0, 0, 0, 2, 2, 1}},
      // A sum that begins with the negative summand is not accepted.
      {.Kind = FormulaKind::SquareOfDifference,
       .Sums = {Sum(ASquared, '-', TwoAB, '+', BSquared), Sum(ASquared, '+', BSquared, '-', TwoAB),
                Sum(BSquared, '+', ASquared, '-', TwoAB), Sum(BSquared, '-', TwoAB, '+', ASquared)},
       .Factored = {Square(SlotA, '-', SlotB), Square(SlotB, '-', SlotA)},
       .MultiplyTexts = {0},
       .FactoriseTexts = {0, 0, 0, 0, 0, 1}},
      // The difference is always a - b, in the sum and in the brackets.
      {.Kind = FormulaKind::SumTimesDifference,
       .Sums = {Sum(ASquared, '-', BSquared)},
       .Factored = {Product(SlotA, '+', SlotB), Product(SlotA, '-', SlotB),
                    Crossed(SlotB, '+', SlotA), Crossed(SlotA, '-', SlotB)},
       .MultiplyTexts = {0, 1, 2, 1},
       .FactoriseTexts = {0, 0, 0, 0, 0, 0}},
  });
}();

// The row of `kind`, or nullptr for a task never built.
constexpr const Formula* FindFormula(FormulaKind kind) {
  const auto number = static_cast<std::size_t>(kind);
  return number >= 1 && number <= Formulas.size() ? &Formulas[number - 1] : nullptr;
}

// Every row is where its kind looks for it, and every task text is one of its accepted forms.
static_assert([] {
  for (const Formula& formula : Formulas) {
    if (FindFormula(formula.Kind) != &formula) return false;
    for (const std::uint8_t i : formula.MultiplyTexts) {
      if (i >= formula.Factored.size()) return false;
    }
    for (const std::uint8_t i : formula.FactoriseTexts) {
      if (i >= formula.Sums.size()) return false;
    }
  }
  return true;
}());

}  // namespace quadrel
