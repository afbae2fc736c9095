#include "check/recognize.h"

#include <span>

#include "check/normalize.h"
#include "task/task_text_writer.h"

namespace quadrel {

namespace {

// Compares what is written into it, without its blanks and "*", with a key that has none: a
// candidate is judged as it is written, and only candidate 1 is ever built as a text.
class StrippedComparison {
 public:
  explicit StrippedComparison(std::string_view key) : rest_(key) {}

  void operator+=(char ch) {
    if (ch == ' ' || ch == '*' || differs_) return;
    differs_ = rest_.empty() || rest_.front() != ch;
    if (!differs_) rest_.remove_prefix(1);
  }
  void operator+=(std::string_view text) {
    for (std::size_t i = 0; i < text.size() && !differs_; ++i) *this += text[i];
  }
  bool Equal() const { return !differs_ && rest_.empty(); }

 private:
  std::string_view rest_;  // what of the key is still to come
  bool differs_ = false;
};

enum class Form { TwoTerms, ThreeTerms, PairBracket, TripleBracket, Square, Product, Crossed };

// One accepted written form: its shape, its slots and operators (`op1` '+' is "plus" for the two
// product forms). Every bracket form has the prefactor c in front.
struct Candidate {
  Form form;
  Slot x, y, z = SlotC;
  char op1, op2 = 0;
};

constexpr Candidate Sum(Slot x, Slot y, Slot z, char op1, char op2) {
  return {Form::ThreeTerms, x, y, z, op1, op2};
}
constexpr Candidate Bracket(Slot x, Slot y, Slot z, char op1, char op2) {
  return {Form::TripleBracket, x, y, z, op1, op2};
}
constexpr Candidate Square(Slot x, Slot y, char op) { return {Form::Square, x, y, SlotC, op}; }
constexpr Candidate Product(Slot x, Slot y, bool plus) {
  return {Form::Product, x, y, SlotC, plus ? '+' : '-'};
}
constexpr Candidate Crossed(Slot x, Slot y, bool plus) {
  return {Form::Crossed, x, y, SlotC, plus ? '+' : '-'};
}

template <typename Sink>
void Write(Sink& sink, const Task& task, const Candidate& c) {
  switch (c.form) {
    case Form::TwoTerms:
      return WriteTwoTerms(sink, task, c.x, c.y, c.op1);
    case Form::ThreeTerms:
      return WriteThreeTerms(sink, task, c.x, c.y, c.z, c.op1, c.op2);
    case Form::PairBracket:
      return WritePairBracket(sink, task, SlotC, c.x, c.y, c.op1);
    case Form::TripleBracket:
      WritePrefactor(sink, task, SlotC);
      sink += std::string_view("(  ");
      WriteThreeTerms(sink, task, c.x, c.y, c.z, c.op1, c.op2);
      sink += std::string_view("  )");
      return;
    case Form::Square:
      return WriteSquareBracket(sink, task, SlotC, c.x, c.y, c.op1);
    case Form::Product:
      return WriteProductBracket(sink, task, SlotC, c.x, c.y, c.op1 == '+');
    case Form::Crossed:
      return WriteCrossedProductBracket(sink, task, SlotC, c.x, c.y, c.op1 == '+');
  }
}

// The candidates of each formula kind, 1 to 3, in the order they are tried.
using Candidates = std::span<const Candidate>;

constexpr Candidate ExpandedSquareOfSum[] = {
    Sum(SlotCA2, Slot2ABC, SlotCB2, '+', '+'), Sum(SlotCA2, SlotCB2, Slot2ABC, '+', '+'),
    Sum(Slot2ABC, SlotCA2, SlotCB2, '+', '+'), Sum(Slot2ABC, SlotCB2, SlotCA2, '+', '+'),
    Sum(SlotCB2, SlotCA2, Slot2ABC, '+', '+'), Sum(SlotCB2, Slot2ABC, SlotCA2, '+', '+')};
constexpr Candidate ExpandedSquareOfDifference[] = {
    Sum(SlotCA2, Slot2ABC, SlotCB2, '-', '+'), Sum(SlotCA2, SlotCB2, Slot2ABC, '+', '-'),
    Sum(SlotCB2, SlotCA2, Slot2ABC, '+', '-'), Sum(SlotCB2, Slot2ABC, SlotCA2, '-', '+')};
constexpr Candidate ExpandedProduct[] = {{Form::TwoTerms, SlotCA2, SlotCB2, SlotC, '-'}};

constexpr Candidate FactoredSquareOfSum[] = {Square(SlotA, SlotB, '+'), Square(SlotB, SlotA, '+')};
constexpr Candidate FactoredSquareOfDifference[] = {Square(SlotA, SlotB, '-'),
                                                    Square(SlotB, SlotA, '-')};
constexpr Candidate FactoredProduct[] = {Product(SlotA, SlotB, true), Product(SlotA, SlotB, false),
                                         Crossed(SlotB, SlotA, true), Crossed(SlotA, SlotB, false)};

constexpr Candidate IntermediateSquareOfSum[] = {
    Bracket(SlotA2, Slot2AB, SlotB2, '+', '+'), Bracket(SlotA2, SlotB2, Slot2AB, '+', '+'),
    Bracket(Slot2AB, SlotA2, SlotB2, '+', '+'), Bracket(Slot2AB, SlotB2, SlotA2, '+', '+'),
    Bracket(SlotB2, SlotA2, Slot2AB, '+', '+'), Bracket(SlotB2, Slot2AB, SlotA2, '+', '+')};
constexpr Candidate IntermediateSquareOfDifference[] = {
    Bracket(SlotA2, Slot2AB, SlotB2, '-', '+'), Bracket(SlotA2, SlotB2, Slot2AB, '+', '-'),
    Bracket(SlotB2, SlotA2, Slot2AB, '+', '-'), Bracket(SlotB2, Slot2AB, SlotA2, '-', '+')};
constexpr Candidate IntermediateProduct[] = {{Form::PairBracket, SlotA2, SlotB2, SlotC, '-'}};

Candidates ExpandedCandidates(int kind) {
  constexpr Candidates kinds[3] = {ExpandedSquareOfSum, ExpandedSquareOfDifference,
                                   ExpandedProduct};
  return kinds[kind - 1];
}

Candidates FactoredCandidates(int kind) {
  constexpr Candidates kinds[3] = {FactoredSquareOfSum, FactoredSquareOfDifference,
                                   FactoredProduct};
  return kinds[kind - 1];
}

Candidates IntermediateCandidates(int kind) {
  constexpr Candidates kinds[3] = {IntermediateSquareOfSum, IntermediateSquareOfDifference,
                                   IntermediateProduct};
  return kinds[kind - 1];
}

bool Matches(std::string_view key, const Task& task, const Candidate& candidate) {
  StrippedComparison comparison(key);
  Write(comparison, task, candidate);
  return comparison.Equal();
}

// Candidate 1 is the canonical form and lands in `canonical` whatever the outcome.
bool MatchesAny(const Task& task, std::string_view normalizedInput,
                Candidates (*candidatesFor)(int), std::string& canonical) {
  if (task.FormulaKind < 1 || task.FormulaKind > 3) return false;
  const std::string key = StripBlanks(normalizedInput);
  const Candidates candidates = candidatesFor(task.FormulaKind);
  canonical.clear();
  Write(canonical, task, candidates.front());
  StrippedComparison first(key);
  first += std::string_view(canonical);
  if (first.Equal()) return true;
  for (const Candidate& candidate : candidates.subspan(1)) {
    if (Matches(key, task, candidate)) return true;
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
