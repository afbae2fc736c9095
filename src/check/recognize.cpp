#include "check/recognize.h"

#include <functional>
#include <vector>

#include "check/normalize.h"
#include "task/task_text.h"

namespace quadrel {

namespace {

using Candidate = std::function<std::string(const Task&)>;

std::string TripleBracketText(const Task& task, int c, int x, int y, int z, char op1, char op2) {
  return PrefactorText(task, c) + "(  " + ThreeTermText(task, x, y, z, op1, op2) + "  )";
}

Candidate Sum(int x, int y, int z, char op1, char op2) {
  return [=](const Task& t) { return ThreeTermText(t, x, y, z, op1, op2); };
}

Candidate Bracket(int x, int y, int z, char op1, char op2) {
  return [=](const Task& t) { return TripleBracketText(t, SlotC, x, y, z, op1, op2); };
}

Candidate Square(int x, int y, char op) {
  return [=](const Task& t) { return SquareBracketText(t, SlotC, x, y, op); };
}

const std::vector<Candidate>& ExpandedCandidates(int kind) {
  static const std::vector<Candidate> kinds[3] = {
      {Sum(6, 7, 8, '+', '+'), Sum(6, 8, 7, '+', '+'), Sum(7, 6, 8, '+', '+'),
       Sum(7, 8, 6, '+', '+'), Sum(8, 6, 7, '+', '+'), Sum(8, 7, 6, '+', '+')},
      {Sum(6, 7, 8, '-', '+'), Sum(6, 8, 7, '+', '-'), Sum(8, 6, 7, '+', '-'),
       Sum(8, 7, 6, '-', '+')},
      {[](const Task& t) { return TwoTermText(t, SlotCA2, SlotCB2, '-'); }},
  };
  return kinds[kind - 1];
}

const std::vector<Candidate>& FactoredCandidates(int kind) {
  static const std::vector<Candidate> kinds[3] = {
      {Square(SlotA, SlotB, '+'), Square(SlotB, SlotA, '+')},
      {Square(SlotA, SlotB, '-'), Square(SlotB, SlotA, '-')},
      {[](const Task& t) { return ProductBracketText(t, SlotC, SlotA, SlotB, true); },
       [](const Task& t) { return ProductBracketText(t, SlotC, SlotA, SlotB, false); },
       [](const Task& t) { return CrossedProductBracketText(t, SlotC, SlotB, SlotA, true); },
       [](const Task& t) { return CrossedProductBracketText(t, SlotC, SlotA, SlotB, false); }},
  };
  return kinds[kind - 1];
}

const std::vector<Candidate>& IntermediateCandidates(int kind) {
  static const std::vector<Candidate> kinds[3] = {
      {Bracket(3, 4, 5, '+', '+'), Bracket(3, 5, 4, '+', '+'), Bracket(4, 3, 5, '+', '+'),
       Bracket(4, 5, 3, '+', '+'), Bracket(5, 3, 4, '+', '+'), Bracket(5, 4, 3, '+', '+')},
      {Bracket(3, 4, 5, '-', '+'), Bracket(3, 5, 4, '+', '-'), Bracket(5, 3, 4, '+', '-'),
       Bracket(5, 4, 3, '-', '+')},
      {[](const Task& t) { return PairBracketText(t, SlotC, SlotA2, SlotB2, '-'); }},
  };
  return kinds[kind - 1];
}

// Candidate 1 is the canonical form and lands in `canonical` whatever the outcome.
bool MatchesAny(const Task& task, std::string_view normalizedInput,
                const std::vector<Candidate>& (*candidatesFor)(int), std::string& canonical) {
  if (task.FormulaKind < 1 || task.FormulaKind > 3) return false;
  const std::string key = StripBlanks(normalizedInput);
  const std::vector<Candidate>& candidates = candidatesFor(task.FormulaKind);
  canonical = candidates.front()(task);
  if (StripBlanks(canonical) == key) return true;
  for (std::size_t i = 1; i < candidates.size(); ++i) {
    if (StripBlanks(candidates[i](task)) == key) return true;
  }
  return false;
}

}  // namespace

bool IsFinalResult(const Task& task, std::string_view normalizedInput, std::string& solutionText) {
  return MatchesAny(task, normalizedInput, task.Mode ? FactoredCandidates : ExpandedCandidates,
                    solutionText);
}

bool IsIntermediateResult(const Task& task, std::string_view normalizedInput,
                          std::string& intermediateText) {
  return MatchesAny(task, normalizedInput, IntermediateCandidates, intermediateText);
}

}  // namespace quadrel
