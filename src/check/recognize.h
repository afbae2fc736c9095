// Judging a normalised answer against every accepted written form of the current task.
#pragma once

#include <string>
#include <string_view>

#include "task/task.h"

namespace quadrel {

// Judge in task.Mode. Both set their text to candidate 1 before comparing, and leave it alone for a
// FormulaKind outside 1..3.
bool IsFinalResult(const Task& task, std::string_view normalizedInput, std::string& solutionText);
bool IsIntermediateResult(const Task& task, std::string_view normalizedInput,
                          std::string& intermediateText);

}  // namespace quadrel
