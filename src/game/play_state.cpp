#include "game/play_state.h"

#include "game/texts.h"

namespace quadrel {

void ShowPlayState(WindowOperations& window, PlayState state, bool modeLocked) {
  const OpenControls open = OpenIn(state);
  if (open.Answer) {
    // The focus goes into the answer field. The buttons close first, so that a focused one
    // passes the focus on along the tab order and not to the test button on the way.
    window.EnableControl(Control::AufgabeB, false);
    window.EnableControl(Control::ModusB, false);
    window.MarkDefault(Control::AufgabeB, false);
    window.MarkDefault(Control::EndeB, false);
    window.EnableControl(Control::TestB, true);
    window.MarkDefault(Control::TestB, true);
    window.SetShown(Control::ExitMemo, false);
    // The placeholder goes in while the field is read-only, so the input filter, which refuses
    // its question mark, leaves it whole.
    window.MakeReadOnly(Control::EingabeE, true);
    window.ShowText(Control::EingabeE, text::Placeholder);
    window.MakeReadOnly(Control::EingabeE, false);
    window.EnableControl(Control::resetB, true);
    window.MoveFocus(Control::EingabeE);
    window.SelectWholeText(Control::EingabeE);
    return;
  }
  // Enter's button is marked before anything closes, so that a focused control that closes hands
  // the focus to it: "neue Aufgabe?", or at the end of the game, with that one closed, EndeB.
  window.MarkDefault(Control::TestB, false);
  window.MarkDefault(Control::AufgabeB, true);
  window.MarkDefault(Control::EndeB, open.ClosingText);
  window.EnableControl(Control::AufgabeB, open.NewTask);
  window.EnableControl(Control::ModusB, open.NewTask && !modeLocked);
  window.EnableControl(Control::TestB, false);
  window.MakeReadOnly(Control::EingabeE, true);
  window.EnableControl(Control::resetB, false);
  window.SetShown(Control::ExitMemo, open.ClosingText);
}

}  // namespace quadrel
