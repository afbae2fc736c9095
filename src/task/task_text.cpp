#include "task/task_text.h"

namespace quadrel {

namespace {

const std::string& Text(const Task& task, int slot) { return task.MonomialTexts[slot]; }

std::string TwoBrackets(const Task& task, int c, int x, int y, int second1, int second2,
                        bool plus) {
  const char* s1 = plus ? " + " : " - ";
  const char* s2 = plus ? " - " : " + ";
  return PrefactorText(task, c) + "(  " + Text(task, x) + s1 + Text(task, y) + "  ) (  " +
         Text(task, second1) + s2 + Text(task, second2) + "  )";
}

}  // namespace

std::string PrefactorText(const Task& task, int c) {
  return Text(task, c) == "1" ? std::string() : Text(task, c) + "  ";
}

std::string TwoTermText(const Task& task, int x, int y, char op) {
  return Text(task, x) + "  " + op + "  " + Text(task, y);
}

std::string ThreeTermText(const Task& task, int x, int y, int z, char op1, char op2) {
  return TwoTermText(task, x, y, op1) + "  " + op2 + "  " + Text(task, z);
}

std::string PairBracketText(const Task& task, int c, int x, int y, char op) {
  return PrefactorText(task, c) + "(  " + Text(task, x) + " " + op + " " + Text(task, y) + "  )";
}

std::string SquareBracketText(const Task& task, int c, int x, int y, char op) {
  return PairBracketText(task, c, x, y, op) + "^2";
}

std::string ProductBracketText(const Task& task, int c, int x, int y, bool plus) {
  return TwoBrackets(task, c, x, y, x, y, plus);
}

std::string CrossedProductBracketText(const Task& task, int c, int x, int y, bool plus) {
  return TwoBrackets(task, c, x, y, y, x, plus);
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
