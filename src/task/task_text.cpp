#include "task/task_text.h"

#include <cassert>

#include "task/formula.h"
#include "task/task_text_writer.h"

namespace quadrel {

namespace {

// The text that `write` puts into a sink, written once into exactly the room it needs.
template <typename Write>
std::string Written(Write write) {
  LengthCounter counter;
  write(counter);
  std::string text;
  text.reserve(counter.Length);
  write(text);
  return text;
}

}  // namespace

std::string TwoTermText(const Task& task, Slot x, Slot y, char op) {
  return Written([&](auto& sink) { WriteTwoTerms(sink, task, x, y, op); });
}

std::string ThreeTermText(const Task& task, Slot x, Slot y, Slot z, char op1, char op2) {
  return Written([&](auto& sink) { WriteThreeTerms(sink, task, x, y, z, op1, op2); });
}

std::string SquareBracketText(const Task& task, Slot c, Slot x, Slot y, char op) {
  return Written([&](auto& sink) { WriteSquareBracket(sink, task, c, x, y, op); });
}

std::string ProductBracketText(const Task& task, Slot c, Slot x, Slot y, bool plus) {
  return Written([&](auto& sink) { WriteProductBracket(sink, task, c, x, y, plus); });
}

std::string CrossedProductBracketText(const Task& task, Slot c, Slot x, Slot y, bool plus) {
  return Written([&](auto& sink) { WriteCrossedProductBracket(sink, task, c, x, y, plus); });
}

namespace {

const Formula& FormulaOf(const Task& task) {
  const Formula* formula = FindFormula(task.FormulaKind);
  assert(formula != nullptr && "the task text is written for a built task");
  return *formula;
}

}  // namespace

std::string MultiplyTaskText(const Task& task, std::uint8_t level, Random& random) {
  const Formula& formula = FormulaOf(task);
  const auto forms = static_cast<unsigned>(formula.MultiplyTexts.size());
  // A kind with several written forms draws one; at level 0 one of the first two.
  const unsigned draw = forms == 1 ? 0 : random(level == 0 ? 2 : forms);
  const FactoredForm& form = formula.Factored[formula.MultiplyTexts[draw]];
  return Written([&](auto& sink) { WriteFactored(sink, task, form); });
}

std::string FactoriseTaskText(const Task& task, std::uint8_t level, Random& random) {
  // Drawn for every kind, also where all its forms are the same.
  const unsigned draw = level >= 3 ? random(FactoriseTextDraws) : 0;
  const Formula& formula = FormulaOf(task);
  const SumOrder& order = formula.Sums[formula.FactoriseTexts[draw]];
  return Written([&](auto& sink) { WriteSum(sink, task, order); });
}

}  // namespace quadrel
