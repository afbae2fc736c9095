/*
 * Turns the page's events into calls on the play cycle and the window, then has screen readers
 * told the outcome. Handlers that depend on the state before a click read it first, because the
 * call may change it. Flags keep the start message, the hint and the filling of the help text to
 * one time per form.
 */
#include "web/web_form.h"

#include "game/announcements.h"
#include "game/form_create.h"
#include "game/input_filter.h"
#include "game/texts.h"

namespace quadrel::web {

WebForm::WebForm(PageWindow& window, Random random) : window_(window), cycle_(window, random) {
  // FormCreate fills the window's record without writing to the page. Noting must end before the
  // first event, or later changes would not show.
  window_.NoteOnly(true);
  FormCreate(window_, cycle_);
  window_.NoteOnly(false);
}

void WebForm::Announce(const std::vector<std::string>& lines) {
  window_.Announce(SpokenMessage(lines));
}

void WebForm::FormActivate() {
  if (startSpoken_) return;
  startSpoken_ = true;
  Announce(StartAnnouncement(cycle_.Score(), cycle_.Level()));
}

void WebForm::AufgabeBClick() {
  // True if no task was running before the click. Otherwise the cycle still gets the click, but no
  // new task is announced.
  const bool runs = !cycle_.Running();
  cycle_.AufgabeBClick();
  if (!runs) return;
  Announce(NewTaskAnnouncement(window_.TextOf(Control::ZwischenL), cycle_.CurrentTask().TaskText,
                               !hintSpoken_));
  hintSpoken_ = true;
}

void WebForm::TestBClick() {
  const TestOutcome outcome = TestAnswer(cycle_, window_.InputText());
  if (outcome.Verdict != Verdict::NotJudged) Announce(TestAnnouncement(outcome));
}

void WebForm::ModusBClick() {
  const bool runs = !cycle_.Running();
  cycle_.ModusBClick();
  if (runs) Announce(ModeAnnouncement(cycle_.Mode()));
}

void WebForm::HilfeBClick() {
  // The wanted state, opposite to the present one; box and caption both follow it.
  const bool shown = !window_.IsShown(Control::HilfeMemo);
  ShowTextBox(Control::HilfeMemo, shown);
  window_.ShowText(Control::HilfeB, shown ? text::HelpHideCaption : text::HelpShowCaption);
}

void WebForm::HilfeMemoClick() {
  ShowTextBox(Control::HilfeMemo, false);
  window_.ShowText(Control::HilfeB, text::HelpShowCaption);
}

void WebForm::TitelLClick() {
  ShowTextBox(Control::WidmungsMemo, !window_.IsShown(Control::WidmungsMemo));
}

void WebForm::WidmungsMemoClick() { ShowTextBox(Control::WidmungsMemo, false); }

void WebForm::ShowTextBox(Control box, bool shown) {
  // A box already in the wanted state is left alone, so nothing is announced twice.
  if (window_.IsShown(box) == shown) return;
  if (box == Control::HilfeMemo && shown && !helpFilled_) {
    window_.ShowText(Control::HilfeMemo, JoinedLines(text::HelpLines));
    helpFilled_ = true;
  }
  // Read before the box changes, since hiding a focused box can move the focus; the comparison
  // below needs the earlier value.
  const std::optional<Control> focus = window_.FocusedControl();
  window_.SetShown(box, shown);
  if (shown) {
    Announce(TextBoxShownAnnouncement(box));
    return;
  }
  // A focus that moved out of the box is spoken by the screen reader itself; one that stayed
  // where it was is named, so the pupil knows where the keys now go.
  std::optional<std::string> focusName;
  if (focus.has_value() && window_.FocusedControl() == focus) {
    const std::string_view name = AccessibleName(*focus);
    // A control without an accessible name is called by its recorded caption, less the accelerator
    // mark.
    focusName = name.empty() ? WithoutAccelerator(window_.TextOf(*focus)) : std::string(name);
  }
  Announce(TextBoxHiddenAnnouncement(box, focusName));
}

void WebForm::EingabeEChange() {
  if (window_.IsReadOnly()) return;
  const FilteredInput filtered = FilterInput(window_.InputText16());
  if (filtered.Refused == 0) return;
  // One beep for each refusal: two refused characters beep twice, then the field is cut once.
  for (int i = 0; i < filtered.Refused; ++i) window_.SoundBeep(Sound::IconError);
  window_.KeepInput(filtered.Kept);
}

void WebForm::resetBClick() { window_.ShowText(Control::EingabeE, {}); }

void WebForm::EndeBClick() { window_.EndGame(); }

}  // namespace quadrel::web
