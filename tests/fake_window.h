// A window made of plain records, for driving the play cycle without a display.
#pragma once

#include <array>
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

class FakeWindow : public WindowOperations {
 public:
  FakeWindow() {
    // The start-up state of the window.
    At(Control::TestB).enabled = false;
    At(Control::resetB).enabled = false;
    At(Control::EingabeE).readOnly = true;
    At(Control::ExitMemo).shown = false;
    At(Control::AufgabeB).isDefault = true;
  }

  ControlRecord& At(Control control) { return controls[IndexOf(control)]; }
  void Type(const std::string& text) { At(Control::EingabeE).text = text; }

  void ShowText(Control control, std::string_view text) override {
    At(control).text = text;
    ++At(control).textWrites;
  }
  std::string InputText() override { return At(Control::EingabeE).text; }
  void SetFontColour(Control label, Colour colour) override { At(label).colour = colour; }
  void EnableControl(Control control, bool enabled) override { At(control).enabled = enabled; }
  void MarkDefault(Control button, bool isDefault) override { At(button).isDefault = isDefault; }
  void MakeReadOnly(Control edit, bool readOnly) override { At(edit).readOnly = readOnly; }
  void SetShown(Control control, bool shown) override { At(control).shown = shown; }
  void MoveFocus(Control control) override { focus = control; }
  void SelectWholeText(Control edit) override { selected = edit; }
  void SoundBeep(Sound sound) override { beeps.push_back(sound); }

  std::array<ControlRecord, ControlCount> controls{};
  Control focus = Control::AufgabeB;
  Control selected = Control::TitelL;
  std::vector<Sound> beeps;
};

}  // namespace quadrel::testing
