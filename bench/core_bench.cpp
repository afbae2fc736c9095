#include <benchmark/benchmark.h>

#include <string>

#include "check/normalize.h"
#include "task/task.h"

namespace {

void BM_BuildTask(benchmark::State& state) {
  quadrel::Random random(17);
  const auto level = static_cast<std::uint8_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(quadrel::BuildTask(level, false, random));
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

}  // namespace
