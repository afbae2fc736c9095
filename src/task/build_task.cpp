/*
 * Draws the monomials c, a and b, settles mode and formula kind, derives the six products, renders
 * the nine monomial texts and finally writes the task text from them. The draws share one
 * generator, so their order decides which task a seed gives.
 */
#include "task/build_task.h"

#include <algorithm>
#include <string>
#include <utility>

#include "task/formula.h"
#include "task/generate.h"
#include "task/task_text.h"
#include "util/yield.h"

namespace quadrel {

void DeriveMonomials(Task& task) {
  // Slot 4 (2ab) must be complete before slot 7 (c·2ab) is formed from it.
  SquareMonomial(task, SlotA, SlotA2);
  SquareMonomial(task, SlotB, SlotB2);
  MultiplyMonomials(task, SlotC, SlotA2, SlotCA2, false);
  MultiplyMonomials(task, SlotC, SlotB2, SlotCB2, false);
  MultiplyMonomials(task, SlotA, SlotB, Slot2AB, true);
  MultiplyMonomials(task, SlotC, Slot2AB, Slot2ABC, false);
  for (const Slot slot : AllSlots) {
    std::string text = MonomialToText(task, slot);
    if (text.size() > MaxMonomialText) text.resize(MaxMonomialText);
    task.MonomialTexts[slot] = std::move(text);
  }
}

Task BuildTask(std::uint8_t level, Mode mode, Random& random) {
  // Above the top level the letters would run out; no game builds a task there.
  level = std::min(level, TopLevel);
  RunHookAtNextYield();
  Task task;
  const TMonomial& c = task.Monomials[SlotC];
  const TMonomial& a = task.Monomials[SlotA];
  GenerateMonomial(task, SlotC, 1, "", level, random);
  GenerateMonomial(task, SlotA, c.Coefficient, c.Letters, level, random);
  // With c·a as partner, b is coprime to both; at most 13 · 12 = 156, it fits 16 bits. Excluding
  // the letters of both lets MultiplyMonomials simply join the letter lists.
  GenerateMonomial(task, SlotB, static_cast<std::uint16_t>(c.Coefficient * a.Coefficient),
                   c.Letters + a.Letters, level, random);

  if (level >= TopLevel) mode = random(2) == 0 ? Mode::Factorise : Mode::Multiply;
  task.Mode = mode;
  // With three rows the draw is 0 to 2, and the kinds are numbered from 1.
  task.FormulaKind = static_cast<FormulaKind>(random(Formulas.size()) + 1);

  // Must come before the task text, which is put together from MonomialTexts.
  DeriveMonomials(task);

  task.TaskText = task.Mode == Mode::Factorise ? FactoriseTaskText(task, level, random)
                                               : MultiplyTaskText(task, level, random);
  return task;
}

}  // namespace quadrel
