// The two system sounds, played without ever blocking the window.
#pragma once

#include "game/window_operations.h"

namespace quadrel {

// Plays `sound` asynchronously through the desktop's sound theme; silently does nothing where
// no audio device is available. A sound asked for again within a tenth of a second of its
// start is dropped, so a burst of calls costs next to nothing and sounds once.
void PlaySystemSound(Sound sound);

}  // namespace quadrel
