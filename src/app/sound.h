// The two system sounds, played without ever blocking the window.
#pragma once

#include "game/window_operations.h"

namespace quadrel {

// Plays `sound` asynchronously through the desktop's sound theme; silently does nothing where
// no audio device is available.
void PlaySystemSound(Sound sound);

}  // namespace quadrel
