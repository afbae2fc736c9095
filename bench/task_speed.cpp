// Time per task built and per answer judged, for the same work natively and in the browser
// edition's WebAssembly (run under node by measure-web). Plain <chrono> loops rather than Google
// Benchmark, which has no build for wasm32-wasi here. Prints "build NS" and "judge NS", the
// median of ROUNDS rounds of nanoseconds per operation.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "check/normalize.h"
#include "check/recognize.h"
#include "task/build_task.h"
#include "task/random.h"
#include "task/task.h"

namespace {

using Clock = std::chrono::steady_clock;

// Keeps the compiler from dropping work whose result nobody reads.
volatile std::size_t sink = 0;

template <typename Work>
double MedianNanoseconds(int rounds, int perRound, Work work) {
  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < perRound; ++i) work(i);
    times.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                    perRound);
  }
  std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
  return times[rounds / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
  quadrel::Random random(17);
  const double build = MedianNanoseconds(rounds, 2000, [&random](int i) {
    const auto level = static_cast<std::uint8_t>(i % (quadrel::TopLevel + 1));
    sink = sink + quadrel::BuildTask(level, quadrel::Mode::Multiply, random).TaskText.size();
  });

  // A pupil's answer at the top level, judged as the play cycle judges it: normalised, then
  // compared with the final and the intermediate forms. Every other answer is wrong in its last
  // sign, so both checks run in full for it.
  std::vector<std::pair<quadrel::Task, std::string>> answers;
  for (int i = 0; i < 64; ++i) {
    quadrel::Task task = quadrel::BuildTask(quadrel::TopLevel, quadrel::Mode::Multiply, random);
    std::string solution;
    quadrel::IsFinalResult(task, "", solution);
    if (i % 2 == 1 && solution.rfind('+') != std::string::npos) solution[solution.rfind('+')] = '-';
    answers.emplace_back(std::move(task), std::move(solution));
  }
  const double judge = MedianNanoseconds(rounds, 2000, [&answers](int i) {
    const auto& [task, typed] = answers[static_cast<std::size_t>(i) % answers.size()];
    const std::string normalized = quadrel::NormalizeInput(typed);
    std::string solution, intermediate;
    sink = sink + (quadrel::IsFinalResult(task, normalized, solution) ||
                   quadrel::IsIntermediateResult(task, normalized, intermediate));
  });
  std::printf("build %.0f\njudge %.0f\n", build, judge);
  return 0;
}
