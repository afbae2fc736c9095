// The five states of the play cycle and the controls each of them leaves to the pupil.
#pragma once

#include <cstdint>

#include "game/window_operations.h"

namespace quadrel {

enum class PlayState : std::uint8_t {
  AwaitingTask,         // before the first task
  AwaitingAnswer,       // a task is shown and the answer field takes typing
  AwaitingFinalResult,  // an intermediate result was accepted; the field asks for the final one
  ShowingVerdict,       // the last answer's verdict is shown; the next task may be asked for
  GameOver,             // the closing text is shown; no task can be asked for any more
};

// What a state leaves open.
struct OpenControls {
  bool NewTask;      // "neue Aufgabe?" and, where the level allows it, the mode button
  bool Answer;       // the answer field takes typing, and the test and reset buttons work
  bool ClosingText;  // the closing text is shown, and Enter ends the program
};

constexpr OpenControls OpenIn(PlayState state) {
  switch (state) {
    case PlayState::AwaitingTask:
    case PlayState::ShowingVerdict:
      return {.NewTask = true, .Answer = false, .ClosingText = false};
    case PlayState::AwaitingAnswer:
    case PlayState::AwaitingFinalResult:
      return {.NewTask = false, .Answer = true, .ClosingText = false};
    case PlayState::GameOver:
      break;
  }
  return {.NewTask = false, .Answer = false, .ClosingText = true};
}

// Sets the play controls to `state`: which are enabled, which button Enter triggers, whether the
// answer field takes typing (then with the placeholder written, focused and selected) and whether
// the closing text is shown. The mode button stays disabled where `modeLocked`. Texts, colours
// and sounds are left to the caller.
void ShowPlayState(WindowOperations& window, PlayState state, bool modeLocked);

}  // namespace quadrel
