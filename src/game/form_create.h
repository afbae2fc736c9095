// The window as it opens: its texts, its hidden text boxes, and the play cycle's start. The help
// text is long and hidden: a window fills it when it is first shown.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/play_cycle.h"
#include "game/window_operations.h"

namespace quadrel {

void FormCreate(WindowOperations& window, PlayCycle& cycle);

// The lines of a text box, as ShowText gives them to it: joined by "\n".
std::string JoinedLines(std::span<const std::string_view> lines);

}  // namespace quadrel
