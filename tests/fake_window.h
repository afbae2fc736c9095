// A window made of plain records, for driving the play cycle without a display.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/window_operations.h"

namespace quadrel::testing {

struct ControlRecord {
  std::string text;
  Colour colour{1, 2, 3};  // never one of the game's colours, so any change shows
  bool enabled = true;
  bool isDefault = false;
  bool readOnly = false;
  bool shown = true;
  int textWrites = 0;
};

// It keeps the window's one rule that the cycle's call order depends on: disabling the focused
// control hands the focus to the enabled default button.
class FakeWindow : public WindowOperations {
 public:
  ControlRecord& At(Control control) { return controls[IndexOf(control)]; }
  void Type(const std::string& text) { At(Control::EingabeE).text = text; }

  void ShowText(Control control, std::string_view text) override {
    At(control).text = text;
    ++At(control).textWrites;
  }
  std::string InputText() override { return At(Control::EingabeE).text; }
  void SetFontColour(Control label, Colour colour) override { At(label).colour = colour; }
  void EnableControl(Control control, bool enabled) override {
    At(control).enabled = enabled;
    if (!enabled && focus == control) focus = EnabledDefaultButton();
  }
  void MarkDefault(Control button, bool isDefault) override { At(button).isDefault = isDefault; }
  void MakeReadOnly(Control edit, bool readOnly) override { At(edit).readOnly = readOnly; }
  void SetShown(Control control, bool shown) override { At(control).shown = shown; }
  void MoveFocus(Control control) override { focus = control; }
  void SelectWholeText(Control edit) override { selected = edit; }
  void SoundBeep(Sound sound) override { beeps.push_back(sound); }

  // Empty when there is none: then the toolkit puts the focus wherever it likes.
  std::optional<Control> EnabledDefaultButton() {
    for (std::size_t i = 0; i < ControlCount; ++i) {
      if (controls[i].isDefault && controls[i].enabled && controls[i].shown) {
        return static_cast<Control>(i);
      }
    }
    return std::nullopt;
  }

  std::array<ControlRecord, ControlCount> controls{};
  std::optional<Control> focus;
  Control selected = Control::TitelL;
  std::vector<Sound> beeps;
};

}  // namespace quadrel::testing
