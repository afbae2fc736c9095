#include <benchmark/benchmark.h>

#include <string>

#include "check/normalize.h"
#include "check/recognize.h"
#include "task/build_task.h"
#include "util/yield.h"

namespace {

void BM_BuildTask(benchmark::State& state) {
  quadrel::Random random(17);
  const auto level = static_cast<std::uint8_t>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(quadrel::BuildTask(level, quadrel::Mode::Multiply, random));
}
BENCHMARK(BM_BuildTask)->Arg(0)->Arg(7);

// A realistic answer, repeated to the wanted length: summands with mixed-up variables.
std::string AnswerOfLength(std::size_t length) {
  const std::string summand = "368 m^3 c v^14 a^3 + 32*v^14*c^2*a^3 - ";
  std::string answer;
  while (answer.size() < length) answer += summand;
  answer.resize(length);
  return answer;
}

void BM_NormalizeInput(benchmark::State& state) {
  const std::string answer = AnswerOfLength(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(quadrel::NormalizeInput(answer));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NormalizeInput)->Arg(100)->Arg(100'000)->Arg(1'000'000)->Complexity();

// The same with a window's hook installed: every yield reads the clock, and the hook (here one
// that does nothing) runs every 10 ms.
void BM_NormalizeInputBesideAWindow(benchmark::State& state) {
  quadrel::SetYieldHook([] {});
  const std::string answer = AnswerOfLength(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(quadrel::NormalizeInput(answer));
  quadrel::SetYieldHook(nullptr);
}
BENCHMARK(BM_NormalizeInputBesideAWindow)->Arg(1'000'000);

// A top-level task of c(a + b)^2 in mode "Multiplizieren": the most candidates to reject.
quadrel::Task TaskWithMostCandidates() {
  quadrel::Random random(17);
  for (;;) {
    quadrel::Task task = quadrel::BuildTask(quadrel::TopLevel, quadrel::Mode::Multiply, random);
    if (task.FormulaKind == quadrel::FormulaKind::SquareOfSum &&
        task.Mode == quadrel::Mode::Multiply) {
      return task;
    }
  }
}

// What the play cycle does with a wrong answer once it is normalised: the final check fails, then
// the intermediate one. The answer is the expanded sum with the sign of its last summand wrong.
void BM_JudgeWrongAnswer(benchmark::State& state) {
  const quadrel::Task task = TaskWithMostCandidates();
  std::string solution;
  quadrel::IsFinalResult(task, "", solution);
  std::string typed = solution;
  typed[typed.rfind('+')] = '-';
  const std::string normalized = quadrel::NormalizeInput(typed);
  std::string intermediate;
  for (auto _ : state) {
    const bool recognised = quadrel::IsFinalResult(task, normalized, solution) ||
                            quadrel::IsIntermediateResult(task, normalized, intermediate);
    if (recognised) state.SkipWithError("the wrong answer was recognised");
    benchmark::DoNotOptimize(solution);
    benchmark::DoNotOptimize(intermediate);
  }
}
BENCHMARK(BM_JudgeWrongAnswer);

}  // namespace
