// What a screen reader hears from the window that the window does not say itself: the lines of
// each announcement, in their order. Both editions say exactly these.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/play_cycle.h"
#include "game/window_operations.h"

namespace quadrel {

// A caption as it is spoken: without the "&" that marks its accelerator letter ("&&" is a
// literal "&").
std::string WithoutAccelerator(std::string_view caption);

// A shown line as a screen reader should hear it: trimmed, letter-spaced words closed up
// ("W a h n s i n n !" is "Wahnsinn!"), runs of blanks shrunk to one, and ending in a
// punctuation mark, a full stop unless it has one, so speech pauses after it. Empty for a blank
// line.
std::string SpokenLine(std::string_view line);

// The lines that are not blank, each as SpokenLine gives it, joined by "\n": one message.
std::string SpokenMessage(std::span<const std::string> lines);

// What screen readers call a control that shows no caption of its own: the answer field and the
// text boxes; empty for the others.
std::string_view AccessibleName(Control control);

// The window first takes the focus: the score and the level, which only labels show.
std::vector<std::string> StartAnnouncement(std::int32_t score, std::uint8_t level);

// A new task is shown below `instruction`; the hint goes with the first task of a game.
std::vector<std::string> NewTaskAnnouncement(std::string_view instruction, std::string_view task,
                                             bool firstOfGame);

// What a judged answer changed.
struct TestOutcome {
  quadrel::Verdict Verdict{};
  std::string Typed{};       // the answer as the pupil typed it
  std::string ResultLine{};  // the line shown for the verdict
  std::int32_t Score = 0;
  std::optional<std::uint8_t> NewLevel{};       // set when the level changed
  std::optional<std::string> NewModeCaption{};  // set when the mode button's caption changed
  bool GameOver = false;
};
// Tests the answer the pupil typed by the cycle's TestBClick, and notes what that changed.
TestOutcome TestAnswer(PlayCycle& cycle, std::string typed);
std::vector<std::string> TestAnnouncement(const TestOutcome& outcome);

// The mode button was clicked: the focus does not go to it, so only its new caption tells.
std::vector<std::string> ModeAnnouncement(Mode mode);

// The help text or the dedication appeared: its name and its first line that says more.
std::vector<std::string> TextBoxShownAnnouncement(Control box);

// The help text or the dedication went; `focusName` names the control that kept the focus
// (absent when the focus moved, which the screen reader says itself).
std::vector<std::string> TextBoxHiddenAnnouncement(Control box,
                                                   std::optional<std::string_view> focusName);

}  // namespace quadrel
