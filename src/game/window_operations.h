// The only way the game reaches the window: a handful of operations on named controls.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/colour.h"

namespace quadrel {

// The controls of the main window, in the order the window declares their fields.
enum class Control {
  TitelL,
  AufgabeB,
  EingabeE,
  ZwischenL,
  MeldungL,
  EndeB,
  PunkteTL,
  PunkteZL,
  AufgabeL,
  TestB,
  GleichL,
  VersionL,
  HilfeMemo,
  HilfeB,
  ModusB,
  LevelL,
  ExitMemo,
  WidmungsMemo,
  wwwL,
  resetB,
};
inline constexpr std::size_t ControlCount = static_cast<std::size_t>(Control::resetB) + 1;
constexpr std::size_t IndexOf(Control control) { return static_cast<std::size_t>(control); }

// The two system sounds, the kinds of Windows' MessageBeep of those names (MB_OK and
// MB_ICONERROR): a recognised result, and a wrong answer or refused character.
enum class Sound { Ok, IconError };
inline constexpr std::size_t SoundCount = static_cast<std::size_t>(Sound::IconError) + 1;

class WindowOperations {
 public:
  virtual ~WindowOperations() = default;
  // The caption of a label or button, or the text of the edit field; "\r" breaks a label's
  // line. Writing the edit field raises its change event as typing does.
  virtual void ShowText(Control control, std::string_view text) = 0;
  virtual std::string InputText() = 0;  // the edit field's current text
  virtual void SetFontColour(Control label, Colour colour) = 0;
  // Disabling the control that has the focus hands the focus to the default button, if that one
  // is enabled and shown; so a default button must be enabled before the focused control goes.
  virtual void EnableControl(Control control, bool enabled) = 0;
  virtual void MarkDefault(Control button, bool isDefault) = 0;  // the button Enter triggers
  virtual void MakeReadOnly(Control edit, bool readOnly) = 0;
  virtual void SetShown(Control control, bool shown) = 0;
  virtual void MoveFocus(Control control) = 0;
  virtual void SelectWholeText(Control edit) = 0;
  virtual void SoundBeep(Sound sound) = 0;  // never blocks
};

}  // namespace quadrel
