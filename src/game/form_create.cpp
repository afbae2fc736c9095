/*
 * Fills in the window's fixed texts as it opens, then hands over to the play cycle, which adds the
 * texts and control states that depend on the game.
 */
#include "game/form_create.h"

#include "game/texts.h"

namespace quadrel {

std::string JoinedLines(std::span<const std::string_view> lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Set before each line but the first: "a", "b" gives "a\nb", and no lines give an empty
    // string.
    if (i > 0) joined += '\n';
    joined += lines[i];
  }
  return joined;
}

void FormCreate(WindowOperations& window, PlayCycle& cycle) {
  window.ShowText(Control::TitelL, text::Title);
  window.ShowText(Control::VersionL, text::Version);
  window.ShowText(Control::wwwL, text::WebAddress);
  window.ShowText(Control::PunkteTL, text::PointsWord);
  window.ShowText(Control::GleichL, text::Equals);
  window.ShowText(Control::resetB, text::ResetCaption);
  window.ShowText(Control::AufgabeB, text::NewTaskCaption);
  window.ShowText(Control::EndeB, text::EndCaption);
  window.ShowText(Control::TestB, text::TestCaption);
  window.ShowText(Control::HilfeB, text::HelpFirstCaption);
  window.ShowText(Control::ExitMemo, JoinedLines(text::ClosingLines));
  window.ShowText(Control::WidmungsMemo, JoinedLines(text::DedicationLines));
  window.SetShown(Control::WidmungsMemo, false);
  window.SetShown(Control::HilfeMemo, false);
  // Comes last: entering AwaitingTask also hides ExitMemo, which is not hidden above.
  cycle.ShowStart();
}

}  // namespace quadrel
