// The window operations on the page's controls, through functions that the page's script gives
// the module when it loads it (the imports of module "page").
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/window_operations.h"

namespace quadrel::web {

class PageWindow : public WindowOperations {
 public:
  void ShowText(Control control, std::string_view text) override;
  std::string InputText() override;
  void SetFontColour(Control label, Colour colour) override;
  void EnableControl(Control control, bool enabled) override;
  void MarkDefault(Control button, bool isDefault) override;
  void MakeReadOnly(Control edit, bool readOnly) override;
  void SetShown(Control control, bool shown) override;
  void MoveFocus(Control control) override;
  void SelectWholeText(Control edit) override;
  void SoundBeep(Sound sound) override;

  // What the page's own handlers need beyond the window operations.
  std::u16string InputText16();
  void KeepInput(std::size_t units);  // cuts the answer field to its first `units` UTF-16 units
  void Announce(std::string_view message);  // read out by screen readers
  void EndGame();  // the window gives way to the line that the game has ended
  std::optional<Control> FocusedControl();  // empty while the focus is on none

  // While on, the operations only note what they would change: the page already shows it.
  void NoteOnly(bool on) { noteOnly_ = on; }

  bool IsShown(Control control) const { return shown_[IndexOf(control)]; }
  const std::string& TextOf(Control control) const { return texts_[IndexOf(control)]; }
  bool IsReadOnly() const { return inputReadOnly_; }

 private:
  std::array<bool, ControlCount> shown_{};
  std::array<std::string, ControlCount> texts_;  // as last written; the answer field's aside
  bool inputReadOnly_ = true;
  bool noteOnly_ = false;
};

}  // namespace quadrel::web
