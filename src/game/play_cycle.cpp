#include "game/play_cycle.h"

#include <string>

#include "check/normalize.h"
#include "check/recognize.h"
#include "game/score.h"
#include "game/texts.h"

namespace quadrel {

namespace {

// Holds a handler's run, so that a click dispatched inside it is recognised and dropped.
class RunGuard {
 public:
  explicit RunGuard(bool& running) : running_(running), entered_(!running) { running_ = true; }
  ~RunGuard() {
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

}  // namespace

PlayCycle::PlayCycle(WindowOperations& window, Random random) : window_(window), random_(random) {}

void PlayCycle::ShowStart() {
  window_.ShowText(Control::PunkteZL, std::to_string(score_));
  window_.ShowText(Control::LevelL, LevelName(level_));
  ShowModeCaption();
  window_.MarkDefault(Control::AufgabeB, true);
  window_.EnableControl(Control::TestB, false);
  window_.MakeReadOnly(Control::EingabeE, true);
  window_.EnableControl(Control::resetB, false);
  window_.SetShown(Control::ExitMemo, false);
}

void PlayCycle::AufgabeBClick() {
  const RunGuard guard(running_);
  if (!guard.Entered()) return;

  window_.SetFontColour(Control::MeldungL, clBlue);
  window_.ShowText(Control::MeldungL, text::Hint);
  task_ = BuildTask(level_, mode_, random_);
  mode_ = task_.Mode;

  std::string instruction(mode_ == Mode::Factorise ? text::FactoriseInstruction
                                                   : text::MultiplyInstruction);
  if (!PrefactorIsOne(task_.Monomials[SlotC])) instruction += text::IntermediateAllowed;
  window_.ShowText(Control::ZwischenL, instruction);
  window_.ShowText(Control::AufgabeL, task_.TaskText);

  window_.EnableControl(Control::AufgabeB, false);
  window_.EnableControl(Control::ModusB, false);
  window_.MarkDefault(Control::AufgabeB, false);
  window_.EnableControl(Control::TestB, true);
  window_.MarkDefault(Control::TestB, true);
  AskForAnswer();
}

void PlayCycle::TestBClick() {
  const RunGuard guard(running_);
  if (!guard.Entered()) return;

  const std::string typed = window_.InputText();
  if (typed == text::Placeholder) return;
  normalizedInput_ = NormalizeInput(typed);
  window_.MakeReadOnly(Control::EingabeE, true);
  window_.EnableControl(Control::resetB, false);

  if (IsFinalResult(task_, normalizedInput_, solutionText_)) {
    ShowFinalResult();
  } else if (IsIntermediateResult(task_, normalizedInput_, intermediateText_)) {
    ShowIntermediateResult();
  } else {
    ShowWrongAnswer();
  }

  const Colour scoreColour = ScoreColour(score_);
  window_.SetFontColour(Control::PunkteTL, scoreColour);
  window_.SetFontColour(Control::PunkteZL, scoreColour);
  window_.ShowText(Control::PunkteZL, std::to_string(score_));
  UpdateLevel();
  window_.ShowText(Control::LevelL, LevelName(level_));
  ShowModeCaption();
  if (level_ >= TopLevel) window_.ShowText(Control::ModusB, text::RandomModeCaption);
}

void PlayCycle::ModusBClick() {
  const RunGuard guard(running_);
  if (!guard.Entered()) return;

  mode_ = mode_ == Mode::Factorise ? Mode::Multiply : Mode::Factorise;
  ShowModeCaption();
  window_.MarkDefault(Control::ModusB, false);
  window_.MoveFocus(Control::AufgabeB);
  window_.MarkDefault(Control::AufgabeB, true);
}

void PlayCycle::ShowFinalResult() {
  window_.SoundBeep(Sound::MB_OK);
  window_.ShowText(Control::ZwischenL, std::string(text::ResultPrefix) + solutionText_);
  window_.SetFontColour(Control::MeldungL, SuccessColor);
  window_.ShowText(Control::MeldungL, text::FinalVerdict);
  // Paid at the level in force while the task was answered.
  score_ += PointsForAnswer(normalizedInput_, level_, random_);
  ReopenForNextTask();
}

void PlayCycle::ShowIntermediateResult() {
  window_.SoundBeep(Sound::MB_OK);
  window_.ShowText(Control::ZwischenL,
                   std::string(text::ResultPrefix) + SpaceForDisplay(normalizedInput_));
  window_.SetFontColour(Control::MeldungL, clLime);
  window_.ShowText(Control::MeldungL, text::IntermediateVerdict);
  window_.MarkDefault(Control::AufgabeB, false);
  window_.MarkDefault(Control::TestB, true);
  AskForAnswer();
}

void PlayCycle::AskForAnswer() {
  // The placeholder goes in while the field is still read-only, so the input filter, which
  // refuses its question mark, leaves it whole.
  window_.ShowText(Control::EingabeE, text::Placeholder);
  window_.MakeReadOnly(Control::EingabeE, false);
  window_.EnableControl(Control::resetB, true);
  window_.MoveFocus(Control::EingabeE);
  window_.SelectWholeText(Control::EingabeE);
}

void PlayCycle::ShowWrongAnswer() {
  window_.SoundBeep(Sound::MB_ICONERROR);
  window_.ShowText(Control::ZwischenL, std::string(text::ResultPrefix) + solutionText_);
  window_.SetFontColour(Control::MeldungL, clRed);
  window_.ShowText(Control::MeldungL, text::WrongVerdict);
  score_ = ScoreAfterPenalty(score_);
  ReopenForNextTask();
}

void PlayCycle::ReopenForNextTask() {
  // "neue Aufgabe?" becomes the enabled default before the test button goes, so the focus of a
  // clicked test button lands on it.
  window_.MarkDefault(Control::TestB, false);
  window_.MarkDefault(Control::AufgabeB, true);
  window_.EnableControl(Control::AufgabeB, true);
  window_.EnableControl(Control::ModusB, true);
  window_.EnableControl(Control::TestB, false);
}

void PlayCycle::UpdateLevel() {
  level_ = LevelForScore(score_);
  if (level_ >= TopLevel) window_.EnableControl(Control::ModusB, false);
  if (level_ > TopLevel) EndGame();
}

void PlayCycle::EndGame() {
  window_.SetShown(Control::ExitMemo, true);
  window_.EnableControl(Control::AufgabeB, false);
  window_.MarkDefault(Control::EndeB, true);
}

void PlayCycle::ShowModeCaption() {
  window_.ShowText(Control::ModusB, mode_ == Mode::Factorise ? text::FactoriseModeCaption
                                                             : text::MultiplyModeCaption);
}

}  // namespace quadrel
