#include "check/recognize.h"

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

// Judges `normalizedInput` against `forms`, each written into a sink by `write`. The first form
// is the canonical one and lands in `canonical` whatever the outcome.
template <typename Forms, typename Write>
bool MatchesAny(const Task& task, std::string_view normalizedInput, const Forms& forms, Write write,
                std::string& canonical) {
  const std::string key = StripBlanks(normalizedInput);
  canonical.clear();
  write(canonical, task, forms[0]);
  StrippedComparison first(key);
  first += std::string_view(canonical);
  if (first.Equal()) return true;
  for (std::size_t i = 1; i < forms.size(); ++i) {
    StrippedComparison comparison(key);
    write(comparison, task, forms[i]);
    if (comparison.Equal()) return true;
  }
  return false;
}

}  // namespace

bool IsFinalResult(const Task& task, std::string_view normalizedInput, std::string& solutionText) {
  const Formula* formula = FindFormula(task.FormulaKind);
  if (formula == nullptr) return false;
  if (task.Mode == Mode::Factorise) {
    return MatchesAny(
        task, normalizedInput, formula->Factored,
        [](auto& sink, const Task& t, const FactoredForm& form) { WriteFactored(sink, t, form); },
        solutionText);
  }
  return MatchesAny(
      task, normalizedInput, formula->Sums,
      [](auto& sink, const Task& t, const SumOrder& order) { WriteSum(sink, t, order); },
      solutionText);
}

bool IsIntermediateResult(const Task& task, std::string_view normalizedInput,
                          std::string& intermediateText) {
  const Formula* formula = FindFormula(task.FormulaKind);
  if (formula == nullptr) return false;
  return MatchesAny(
      task, normalizedInput, formula->Sums,
      [](auto& sink, const Task& t, const SumOrder& order) { WriteBracketedSum(sink, t, order); },
      intermediateText);
}

}  // namespace quadrel
