#include "task/task_text.h"

#include "task/task_text_writer.h"

namespace quadrel {

namespace {

// The text that `write` puts into a sink, written once into exactly the room it needs.
template <typename Write>
std::string Written(Write write) {
  LengthCounter counter;
  write(counter);
  std::string text;
  text.reserve(counter.length);
  write(text);
  return text;
}

}  // namespace

std::string PrefactorText(const Task& task, Slot c) {
  return Written([&](auto& sink) { WritePrefactor(sink, task, c); });
}

std::string TwoTermText(const Task& task, Slot x, Slot y, char op) {
  return Written([&](auto& sink) { WriteTwoTerms(sink, task, x, y, op); });
}

std::string ThreeTermText(const Task& task, Slot x, Slot y, Slot z, char op1, char op2) {
  return Written([&](auto& sink) { WriteThreeTerms(sink, task, x, y, z, op1, op2); });
}

std::string PairBracketText(const Task& task, Slot c, Slot x, Slot y, char op) {
  return Written([&](auto& sink) { WritePairBracket(sink, task, c, x, y, op); });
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

std::string MultiplyTaskText(const Task& task, std::uint8_t level, Random& random) {
  switch (task.FormulaKind) {
    case 1:
      return SquareBracketText(task, SlotC, SlotA, SlotB, '+');
    case 2:
      return SquareBracketText(task, SlotC, SlotA, SlotB, '-');
    default:
      switch (random(level == 0 ? 2 : 4)) {
        case 0:
          return ProductBracketText(task, SlotC, SlotA, SlotB, true);
        case 2:
          return CrossedProductBracketText(task, SlotC, SlotB, SlotA, true);
        default:
          return ProductBracketText(task, SlotC, SlotA, SlotB, false);
      }
  }
}

std::string FactoriseTaskText(const Task& task, std::uint8_t level, Random& random) {
  const unsigned r = level >= 3 ? random(6) : 0;
  switch (task.FormulaKind) {
    case 1:
      if (r <= 2) return ThreeTermText(task, SlotCA2, Slot2ABC, SlotCB2, '+', '+');
      if (r <= 4) return ThreeTermText(task, Slot2ABC, SlotCA2, SlotCB2, '+', '+');
      return ThreeTermText(task, SlotCA2, SlotCB2, Slot2ABC, '+', '+');
    case 2:
      if (r <= 4) return ThreeTermText(task, SlotCA2, Slot2ABC, SlotCB2, '-', '+');
      return ThreeTermText(task, SlotCA2, SlotCB2, Slot2ABC, '+', '-');
    default:
      return TwoTermText(task, SlotCA2, SlotCB2, '-');
  }
}

}  // namespace quadrel
