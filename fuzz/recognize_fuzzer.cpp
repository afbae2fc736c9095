// A task built from the first bytes, the rest judged as the pupil's answer. Whatever is typed,
// judging must not crash, and the task's own canonical answers must always be recognised.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "check/normalize.h"
#include "check/recognize.h"
#include "fuzz_check.h"
#include "task/build_task.h"
#include "task/formula.h"
#include "task/random.h"

namespace {

using quadrel::fuzz::Require;

// Seed (8 bytes, little-endian), level (a byte, mod 8), mode (the low bit of a byte); missing
// header bytes count as zero, so every input builds a task.
constexpr std::size_t HeaderSize = 10;

std::string WithBlanksAsStars(std::string text) {
  std::replace(text.begin(), text.end(), ' ', '*');
  return text;
}

void CheckTask(const quadrel::Task& task, std::uint8_t level, quadrel::Mode mode) {
  Require(quadrel::FindFormula(task.FormulaKind) != nullptr, "the formula kind has its row");
  Require(level >= quadrel::TopLevel || task.Mode == mode, "below the top level the mode is kept");
  for (const std::string& text : task.MonomialTexts) {
    Require(!text.empty() && text.size() <= 45, "every monomial text has 1 to 45 characters");
  }
  Require(!task.TaskText.empty(), "the task text is written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t header[HeaderSize] = {};
  std::memcpy(header, data, std::min(size, HeaderSize));
  std::uint64_t seed = 0;
  for (int i = 7; i >= 0; --i) seed = seed << 8 | header[i];
  const auto level = static_cast<std::uint8_t>(header[8] % 8);
  const quadrel::Mode mode =
      (header[9] & 1) != 0 ? quadrel::Mode::Factorise : quadrel::Mode::Multiply;

  quadrel::Random random(seed);
  const quadrel::Task task = quadrel::BuildTask(level, mode, random);
  CheckTask(task, level, mode);

  const std::size_t skipped = std::min(size, HeaderSize);
  const std::string_view typed(reinterpret_cast<const char*>(data) + skipped, size - skipped);
  const std::string normalized = quadrel::NormalizeInput(typed);
  std::string solution;
  std::string intermediate;
  const bool isFinal = quadrel::IsFinalResult(task, normalized, solution);
  const bool isIntermediate = quadrel::IsIntermediateResult(task, normalized, intermediate);
  Require(!(isFinal && isIntermediate), "no answer is both final and intermediate");
  Require(!solution.empty() && !intermediate.empty(), "both checks write their canonical text");

  std::string unused;
  Require(quadrel::IsFinalResult(task, quadrel::NormalizeInput(solution), unused),
          "the canonical solution is recognised as final");
  Require(
      quadrel::IsFinalResult(task, quadrel::NormalizeInput(WithBlanksAsStars(solution)), unused),
      "the canonical solution with '*' for blanks is recognised as final");
  Require(!quadrel::IsIntermediateResult(task, quadrel::NormalizeInput(solution), unused),
          "the canonical solution is not intermediate");
  Require(quadrel::IsIntermediateResult(task, quadrel::NormalizeInput(intermediate), unused),
          "the canonical intermediate result is recognised as intermediate");
  return 0;
}
