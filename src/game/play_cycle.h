// One task from start to end: new task, answer, verdict, and the mode switch between tasks.
#pragma once

#include <cstdint>
#include <string>

#include "game/window_operations.h"
#include "task/random.h"
#include "task/task.h"

namespace quadrel {

class PlayCycle {
 public:
  // No task, no points, level 0, mode "Multiplizieren"; the window shows it after ShowStart.
  PlayCycle(WindowOperations& window, Random random);

  // Puts the play controls into their state before the first task: only "neue Aufgabe?" open.
  void ShowStart();

  // The handlers of the three play buttons. A click that arrives while one of them runs (task
  // generation and normalisation let the window dispatch events) is dropped.
  void AufgabeBClick();
  void TestBClick();
  void ModusBClick();

  std::int32_t Score() const { return score_; }
  std::uint8_t Level() const { return level_; }
  // The mode of the next task: true for "Faktorisieren", false for "Multiplizieren".
  bool Mode() const { return mode_ == quadrel::Mode::Factorise; }
  const Task& CurrentTask() const { return task_; }
  const std::string& NormalizedInput() const { return normalizedInput_; }
  const std::string& SolutionText() const { return solutionText_; }
  const std::string& IntermediateText() const { return intermediateText_; }
  bool Running() const { return running_; }

 private:
  void ShowFinalResult();
  void ShowIntermediateResult();
  void ShowWrongAnswer();
  void AskForAnswer();
  void ReopenForNextTask();
  void UpdateLevel();
  void EndGame();
  void ShowModeCaption();

  WindowOperations& window_;
  Random random_;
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
