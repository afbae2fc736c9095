// Building a task: its monomials drawn for a level, the rest derived, and its text.
#pragma once

#include <cstdint>

#include "task/random.h"
#include "task/task.h"

namespace quadrel {

// Derives slots 3 to 8 from c, a and b and renders all nine slots into MonomialTexts.
// REQUIRES: slots c, a and b are filled.
void DeriveMonomials(Task& task);

// A complete new task for `level`. Below level 7 it is built in `mode`; from level 7 on it draws
// its own. A level above TopLevel builds the tasks of TopLevel.
Task BuildTask(std::uint8_t level, Mode mode, Random& random);

}  // namespace quadrel
