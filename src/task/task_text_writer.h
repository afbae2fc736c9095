// The texts of task_text.h written piece by piece into a sink: anything that takes `sink += text`
// for a std::string_view and for a char. A std::string collects the text; the answer check
// compares the pieces with the pupil's answer as they come, without building the text at all.
#pragma once

#include <string_view>

#include "task/formula.h"
#include "task/task.h"

namespace quadrel {

// Counts what is written into it, so a text can be given its exact room before it is written.
struct LengthCounter {
  std::size_t Length = 0;
  void operator+=(std::string_view text) { Length += text.size(); }
  void operator+=(char) { ++Length; }
};

template <typename Sink>
void WriteSlot(Sink& sink, const Task& task, Slot slot) {
  sink += std::string_view(task.MonomialTexts[slot]);
}

template <typename Sink>
void WritePrefactor(Sink& sink, const Task& task, Slot c) {
  if (task.MonomialTexts[c] == "1") return;
  WriteSlot(sink, task, c);
  sink += std::string_view("  ");
}

template <typename Sink>
void WriteTwoTerms(Sink& sink, const Task& task, Slot x, Slot y, char op) {
  WriteSlot(sink, task, x);
  sink += std::string_view("  ");
  sink += op;
  sink += std::string_view("  ");
  WriteSlot(sink, task, y);
}

template <typename Sink>
void WriteThreeTerms(Sink& sink, const Task& task, Slot x, Slot y, Slot z, char op1, char op2) {
  WriteTwoTerms(sink, task, x, y, op1);
  sink += std::string_view("  ");
  sink += op2;
  sink += std::string_view("  ");
  WriteSlot(sink, task, z);
}

template <typename Sink>
void WritePairBracket(Sink& sink, const Task& task, Slot c, Slot x, Slot y, char op) {
  WritePrefactor(sink, task, c);
  sink += std::string_view("(  ");
  WriteSlot(sink, task, x);
  sink += ' ';
  sink += op;
  sink += ' ';
  WriteSlot(sink, task, y);
  sink += std::string_view("  )");
}

template <typename Sink>
void WriteSquareBracket(Sink& sink, const Task& task, Slot c, Slot x, Slot y, char op) {
  WritePairBracket(sink, task, c, x, y, op);
  sink += std::string_view("^2");
}

// c(x s1 y)(second1 s2 second2), with s1 " + " and s2 " - " when plus, the other way round if not.
template <typename Sink>
void WriteTwoBrackets(Sink& sink, const Task& task, Slot c, Slot x, Slot y, Slot second1,
                      Slot second2, bool plus) {
  const std::string_view s1 = plus ? " + " : " - ";
  const std::string_view s2 = plus ? " - " : " + ";
  WritePrefactor(sink, task, c);
  sink += std::string_view("(  ");
  WriteSlot(sink, task, x);
  sink += s1;
  WriteSlot(sink, task, y);
  sink += std::string_view("  ) (  ");
  WriteSlot(sink, task, second1);
  sink += s2;
  WriteSlot(sink, task, second2);
  sink += std::string_view("  )");
}

template <typename Sink>
void WriteProductBracket(Sink& sink, const Task& task, Slot c, Slot x, Slot y, bool plus) {
  WriteTwoBrackets(sink, task, c, x, y, x, y, plus);
}

template <typename Sink>
void WriteCrossedProductBracket(Sink& sink, const Task& task, Slot c, Slot x, Slot y, bool plus) {
  WriteTwoBrackets(sink, task, c, x, y, y, x, plus);
}

// One accepted order of the expanded sum, with c multiplied in: c·a², 2abc, c·b².
template <typename Sink>
void WriteSum(Sink& sink, const Task& task, const SumOrder& order) {
  const auto slot = [&](std::size_t i) { return ExpandedSlot(order.Terms[i]); };
  if (order.Count == 2) return WriteTwoTerms(sink, task, slot(0), slot(1), order.Ops[0]);
  WriteThreeTerms(sink, task, slot(0), slot(1), slot(2), order.Ops[0], order.Ops[1]);
}

// The same order in a bracket behind c, before c is multiplied in: a², 2ab, b². Two summands
// stand in the bracket with single blanks around their operator.
template <typename Sink>
void WriteBracketedSum(Sink& sink, const Task& task, const SumOrder& order) {
  const auto slot = [&](std::size_t i) { return BracketSlot(order.Terms[i]); };
  if (order.Count == 2) return WritePairBracket(sink, task, SlotC, slot(0), slot(1), order.Ops[0]);
  WritePrefactor(sink, task, SlotC);
  sink += std::string_view("(  ");
  WriteThreeTerms(sink, task, slot(0), slot(1), slot(2), order.Ops[0], order.Ops[1]);
  sink += std::string_view("  )");
}

template <typename Sink>
void WriteFactored(Sink& sink, const Task& task, const FactoredForm& form) {
  switch (form.Shape) {
    case Factoring::Square:
      return WriteSquareBracket(sink, task, SlotC, form.X, form.Y, form.Op);
    case Factoring::Product:
      return WriteProductBracket(sink, task, SlotC, form.X, form.Y, form.Op == '+');
    case Factoring::CrossedProduct:
      return WriteCrossedProductBracket(sink, task, SlotC, form.X, form.Y, form.Op == '+');
  }
}

}  // namespace quadrel
