#include "web/web_form.h"

#include "game/input_filter.h"
#include "game/score.h"
#include "game/texts.h"
#include "web/form_create.h"

namespace quadrel::web {

namespace {

std::string_view Trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

// The first line of a text box that is not blank, spoken after the box's name.
std::string_view FirstLineOf(Control box) {
  const auto first = [](const auto& lines) {
    for (const std::string_view line : lines) {
      if (!Trimmed(line).empty()) return line;
    }
    return std::string_view{};
  };
  return box == Control::HilfeMemo ? first(text::HelpLines) : first(text::DedicationLines);
}

}  // namespace

std::string WithoutAccelerator(std::string_view caption) {
  std::string spoken;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    spoken += caption[i];
  }
  return spoken;
}

std::string SpokenLines(std::initializer_list<std::string_view> lines) {
  std::string spoken;
  for (const std::string_view line : lines) {
    const std::string_view words = Trimmed(line);
    if (words.empty()) continue;
    if (!spoken.empty()) spoken += '\n';
    spoken += words;
    if (std::string_view(".,:;!?").find(words.back()) == std::string_view::npos) spoken += '.';
  }
  return spoken;
}

WebForm::WebForm(PageWindow& window, Random random) : window_(window), cycle_(window, random) {
  window_.NoteOnly(true);
  FormCreate(window_, cycle_);
  window_.NoteOnly(false);
}

void WebForm::Announce(std::initializer_list<std::string_view> lines) {
  window_.Announce(SpokenLines(lines));
}

void WebForm::FormActivate() {
  if (startSpoken_) return;
  startSpoken_ = true;
  const std::string score = std::string(text::PointsWord) + ' ' + std::to_string(cycle_.Score());
  const std::string level = LevelName(cycle_.Level());
  Announce({score, level});
}

void WebForm::AufgabeBClick() {
  cycle_.AufgabeBClick();
  Announce({window_.TextOf(Control::ZwischenL), window_.TextOf(Control::AufgabeL)});
}

void WebForm::TestBClick() {
  const std::uint8_t level = cycle_.Level();
  const std::string modeCaption(cycle_.ModeButtonCaption());
  const Verdict verdict = cycle_.TestBClick();
  if (verdict == Verdict::NotJudged) return;
  const std::string result = cycle_.ResultLine(verdict);
  const std::string score = std::string(text::PointsWord) + ": " + std::to_string(cycle_.Score());
  const std::string newLevel = cycle_.Level() != level ? LevelName(cycle_.Level()) : "";
  const std::string newMode = cycle_.ModeButtonCaption() != modeCaption
                                  ? WithoutAccelerator(cycle_.ModeButtonCaption())
                                  : "";
  std::string message = SpokenLines({VerdictMessage(verdict), result, score, newLevel, newMode});
  if (cycle_.State() == PlayState::GameOver) {
    message += '\n' + SpokenLines({text::ClosingName});
    for (const std::string_view line : text::ClosingLines) {
      const std::string spoken = SpokenLines({line});
      if (!spoken.empty()) message += '\n' + spoken;
    }
  }
  window_.Announce(message);
}

void WebForm::ModusBClick() {
  cycle_.ModusBClick();
  Announce({WithoutAccelerator(ModeCaption(cycle_.Mode()))});
}

void WebForm::HilfeBClick() {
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
  if (window_.IsShown(box) == shown) return;
  if (box == Control::HilfeMemo && shown && !helpFilled_) {
    window_.ShowText(Control::HilfeMemo, JoinedLines(text::HelpLines));
    helpFilled_ = true;
  }
  const std::optional<Control> focus = window_.FocusedControl();
  window_.SetShown(box, shown);
  if (shown) {
    Announce({AccessibleName(box), FirstLineOf(box)});
    return;
  }
  // A focus that moved out of the box is spoken by the screen reader itself; one that stayed
  // where it was is named, so the pupil knows where the keys now go.
  const std::string hidden = std::string(AccessibleName(box)) + std::string(text::HiddenSuffix);
  if (focus.has_value() && window_.FocusedControl() == focus) {
    const std::string_view name = AccessibleName(*focus);
    Announce({hidden,
              std::string(text::FocusPrefix) +
                  (name.empty() ? WithoutAccelerator(window_.TextOf(*focus)) : std::string(name))});
  } else {
    Announce({hidden});
  }
}

void WebForm::EingabeEChange() {
  if (window_.IsReadOnly()) return;
  const FilteredInput filtered = FilterInput(window_.InputText16());
  if (filtered.Refused == 0) return;
  for (int i = 0; i < filtered.Refused; ++i) window_.SoundBeep(Sound::IconError);
  window_.KeepInput(filtered.Kept);
}

void WebForm::resetBClick() { window_.ShowText(Control::EingabeE, {}); }

void WebForm::EndeBClick() { window_.EndGame(); }

}  // namespace quadrel::web
