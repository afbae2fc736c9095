// One task from start to end: new task, answer, verdict, and the mode switch between tasks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/play_state.h"
#include "game/window_operations.h"
#include "task/random.h"
#include "task/task.h"

namespace quadrel {

// What testing an answer found.
enum class Verdict : std::uint8_t {
  Final,         // a final result: points, and the next task may be asked for
  Intermediate,  // an intermediate result: the final one is asked for
  Wrong,         // neither: a fifth of the points goes
  NotJudged,     // nothing was tested: the placeholder was unchanged, or a handler was running
};

// The message line of a judged verdict.
std::string_view VerdictMessage(Verdict verdict);

// The mode button's caption for `mode`.
std::string_view ModeCaption(Mode mode);

class PlayCycle {
 public:
  // No task, no points, level 0, mode "Multiplizieren"; the window shows it after ShowStart.
  PlayCycle(WindowOperations& window, Random random);

  // Shows the score, the level, the mode and the controls of PlayState::AwaitingTask.
  void ShowStart();

  // The handlers of the three play buttons. A click that arrives while one of them runs (task
  // generation and normalisation let the window dispatch events) is dropped. TestBClick gives
  // back what it found.
  void AufgabeBClick();
  Verdict TestBClick();
  void ModusBClick();

  PlayState State() const { return state_; }
  std::int32_t Score() const { return score_; }
  std::uint8_t Level() const { return level_; }
  quadrel::Mode Mode() const { return mode_; }  // the mode of the next task
  // What the mode button shows: the mode's caption, or from the top level on, where each task
  // draws its mode, "Modus per Zufall".
  std::string_view ModeButtonCaption() const;
  // The result line that `verdict` of the answer just tested shows: for an intermediate result
  // the pupil's own answer, spaced out; otherwise the solution.
  std::string ResultLine(Verdict verdict) const;
  const Task& CurrentTask() const { return task_; }
  const std::string& NormalizedInput() const { return normalizedInput_; }
  bool Running() const { return running_; }

 private:
  Verdict Judge();
  void ShowVerdict(Verdict verdict);
  void GoTo(PlayState state);
  void ShowModeCaption();

  WindowOperations& window_;
  Random random_;
  PlayState state_ = PlayState::AwaitingTask;
  std::int32_t score_ = 0;
  std::uint8_t level_ = 0;
  quadrel::Mode mode_ = quadrel::Mode::Multiply;
  Task task_;
  std::string normalizedInput_;
  std::string solutionText_;
  std::string intermediateText_;
  bool running_ = false;
};

}  // namespace quadrel
