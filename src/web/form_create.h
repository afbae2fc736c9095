// The window of the browser edition as it opens: its texts, its hidden text boxes, and the play
// cycle's start. The page builder writes the page in this state, so it shows before the module
// has loaded. The help text is long and hidden: it is filled when first shown.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/play_cycle.h"
#include "game/window_operations.h"

namespace quadrel::web {

void FormCreate(WindowOperations& window, PlayCycle& cycle);

// What screen readers call a control that shows no caption of its own: the answer field and the
// text boxes; empty for the others.
std::string_view AccessibleName(Control control);

// The lines of a text box, as ShowText gives them to it: joined by "\n".
std::string JoinedLines(std::span<const std::string_view> lines);

}  // namespace quadrel::web
