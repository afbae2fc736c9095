/*
 * Drives a task from its creation through the tested answer to the score and the next state. The
 * three click handlers share one running flag, so a click dispatched while another is handled does
 * nothing. Testing normalises the answer, judges it and shows the verdict, then updates score and
 * level before choosing the next state, because that state's controls depend on the level. The
 * answer and solution stay stored, so the result line can be built again afterwards.
 */
#include "game/play_cycle.h"

#include <string>

#include "check/normalize.h"
#include "check/recognize.h"
#include "game/score.h"
#include "game/texts.h"
#include "task/build_task.h"

namespace quadrel {

namespace {

// Holds a handler's run, so that a click dispatched inside it is recognised and dropped.
class RunGuard {
 public:
  // entered_ takes the flag's old value before the body sets it, so a nested guard finds true and
  // reports that it did not enter.
  explicit RunGuard(bool& running) : running_(running), entered_(!running) { running_ = true; }
  ~RunGuard() {
    // A nested guard leaves the flag alone; clearing it would let clicks in while the outer
    // handler still runs.
    if (entered_) running_ = false;
  }
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;
  bool Entered() const { return entered_; }

 private:
  bool& running_;
  bool entered_;
};

bool PrefactorIsOne(const TMonomial& c) { return c.Coefficient == 1 && c.VariableCount == 0; }

// The sound and the message line of a verdict.
struct VerdictLook {
  quadrel::Sound Sound;
  quadrel::Colour Colour;
  std::string_view Message;
};

VerdictLook LookOf(Verdict verdict) {
  switch (verdict) {
    case Verdict::Final:
      return {Sound::Ok, SuccessColor, text::FinalVerdict};
    case Verdict::Intermediate:
      return {Sound::Ok, clLime, text::IntermediateVerdict};
    case Verdict::Wrong:
    case Verdict::NotJudged:
      break;
  }
  return {Sound::IconError, clRed, text::WrongVerdict};
}

}  // namespace

std::string_view VerdictMessage(Verdict verdict) { return LookOf(verdict).Message; }

std::string_view ModeCaption(Mode mode) {
  return mode == Mode::Factorise ? text::FactoriseModeCaption : text::MultiplyModeCaption;
}

PlayCycle::PlayCycle(WindowOperations& window, Random random) : window_(window), random_(random) {}

void PlayCycle::ShowStart() {
  window_.ShowText(Control::PunkteZL, std::to_string(score_));
  window_.ShowText(Control::LevelL, LevelName(level_));
  ShowModeCaption();
  GoTo(PlayState::AwaitingTask);
}

void PlayCycle::AufgabeBClick() {
  const RunGuard guard(running_);
  if (!guard.Entered()) return;

  window_.SetFontColour(Control::MeldungL, clBlue);
  window_.ShowText(Control::MeldungL, text::Hint);
  task_ = BuildTask(level_, mode_, random_);
  // The task can come back in another mode than the one passed in, so the instruction below
  // follows the task.
  mode_ = task_.Mode;

  std::string instruction(mode_ == Mode::Factorise ? text::FactoriseInstruction
                                                   : text::MultiplyInstruction);
  if (!PrefactorIsOne(task_.Monomials[SlotC])) instruction += text::IntermediateAllowed;
  window_.ShowText(Control::ZwischenL, instruction);
  window_.ShowText(Control::AufgabeL, task_.TaskText);
  GoTo(PlayState::AwaitingAnswer);
}

Verdict PlayCycle::TestBClick() {
  const RunGuard guard(running_);
  if (!guard.Entered()) return Verdict::NotJudged;

  const std::string typed = window_.InputText();
  // The untouched placeholder returns before any change, so the field stays open and no points are
  // lost.
  if (typed == text::Placeholder) return Verdict::NotJudged;
  normalizedInput_ = NormalizeInput(typed);
  window_.MakeReadOnly(Control::EingabeE, true);
  window_.EnableControl(Control::resetB, false);

  const Verdict verdict = Judge();
  ShowVerdict(verdict);
  // Paid at the level in force while the task was answered.
  if (verdict == Verdict::Final) score_ += PointsForAnswer(normalizedInput_, level_, random_);
  if (verdict == Verdict::Wrong) score_ = ScoreAfterPenalty(score_);
  // The level can also fall: a wrong answer at 324 points leaves 259, whose root rounds to 16, and
  // 16 / 6 gives level 2 instead of 3.
  level_ = LevelForScore(score_);
  if (level_ > TopLevel) {
    GoTo(PlayState::GameOver);
  } else {
    // An intermediate result reopens the answer field with the placeholder in it; normalizedInput_
    // still holds the answer just tested.
    GoTo(verdict == Verdict::Intermediate ? PlayState::AwaitingFinalResult
                                          : PlayState::ShowingVerdict);
  }

  const Colour scoreColour = ScoreColour(score_);
  window_.SetFontColour(Control::PunkteTL, scoreColour);
  window_.SetFontColour(Control::PunkteZL, scoreColour);
  window_.ShowText(Control::PunkteZL, std::to_string(score_));
  window_.ShowText(Control::LevelL, LevelName(level_));
  ShowModeCaption();
  // Replaces the caption just written; after a fall below the top level that caption stands again.
  if (level_ >= TopLevel) window_.ShowText(Control::ModusB, text::RandomModeCaption);
  return verdict;
}

void PlayCycle::ModusBClick() {
  const RunGuard guard(running_);
  if (!guard.Entered()) return;

  mode_ = mode_ == Mode::Factorise ? Mode::Multiply : Mode::Factorise;
  ShowModeCaption();
  window_.MarkDefault(Control::ModusB, false);
  // ModusB gives up focus and Enter, so that Enter asks for the next task, the first to use the
  // new mode.
  window_.MoveFocus(Control::AufgabeB);
  window_.MarkDefault(Control::AufgabeB, true);
}

Verdict PlayCycle::Judge() {
  // Tested first, so an answer that passes both tests counts as final; this call also fills the
  // solution text that ResultLine shows for a wrong answer.
  if (IsFinalResult(task_, normalizedInput_, solutionText_)) return Verdict::Final;
  if (IsIntermediateResult(task_, normalizedInput_, intermediateText_)) {
    return Verdict::Intermediate;
  }
  return Verdict::Wrong;
}

void PlayCycle::ShowVerdict(Verdict verdict) {
  const VerdictLook look = LookOf(verdict);
  window_.SoundBeep(look.Sound);
  // An intermediate result shows the pupil's own answer, spaced out; the others the solution.
  window_.ShowText(Control::ZwischenL, ResultLine(verdict));
  window_.SetFontColour(Control::MeldungL, look.Colour);
  window_.ShowText(Control::MeldungL, look.Message);
}

void PlayCycle::GoTo(PlayState state) {
  state_ = state;
  ShowPlayState(window_, state, level_ >= TopLevel);
}

std::string PlayCycle::ResultLine(Verdict verdict) const {
  return std::string(text::ResultPrefix) +
         (verdict == Verdict::Intermediate ? SpaceForDisplay(normalizedInput_) : solutionText_);
}

std::string_view PlayCycle::ModeButtonCaption() const {
  return level_ >= TopLevel ? text::RandomModeCaption : ModeCaption(mode_);
}

void PlayCycle::ShowModeCaption() { window_.ShowText(Control::ModusB, ModeCaption(mode_)); }

}  // namespace quadrel
