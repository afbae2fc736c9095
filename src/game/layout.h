// Where each control of the main window stands and how it looks: one row per control, in the
// order the window creates them (a later control lies in front of an earlier one). Its checks
// use the classic algorithms, not std::ranges, which the wasm32 libc++ 14 lacks.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "game/colour.h"
#include "game/window_operations.h"

namespace quadrel::layout {

enum class ControlKind { Label, Button, Edit, Memo };
enum class Alignment { Left, Centre };
enum FontStyle { Regular = 0, Bold = 1, Italic = 2 };

struct ControlLook {
  Control Id;
  const char* ObjectName;
  ControlKind Kind;
  int Left, Top, Width, Height;
  const char* Family;  // nullptr: the window font
  int PixelHeight;
  int Style;                         // FontStyle flags
  std::optional<Colour> FontColour;  // empty: the system's colour for the kind
  std::optional<Colour> Background;  // empty: the window's (labels) or the system's
  Alignment Align;
};

inline constexpr const char* WindowFamily = "System";
inline constexpr int WindowPixelHeight = 13;
inline constexpr int OuterWidth = 779, OuterHeight = 573;  // frame and title bar included
inline constexpr int FrameLeft = 4, FrameTop = 7;
// The controls reach to x 761 and y 529; the client area never gets smaller than this.
inline constexpr int MinClientWidth = 763, MinClientHeight = 534;

using enum ControlKind;
using enum Alignment;
// clang-format off
inline constexpr std::array<ControlLook, ControlCount> Controls = {{
    {Control::TitelL,       "TitelL",       Label,  264, 8,   273, 73,  "Times New Roman", 64, Italic,        clBlue,   {},        Centre},
    {Control::ZwischenL,    "ZwischenL",    Label,  48,  240, 713, 25,  "Verdana",         13, Regular,       clWhite,  {},        Left},
    {Control::MeldungL,     "MeldungL",     Label,  56,  368, 697, 25,  nullptr,           13, Regular,       {},       {},        Centre},
    {Control::PunkteTL,     "PunkteTL",     Label,  320, 417, 153, 32,  "Times New Roman", 32, Bold,          clPurple, {},        Centre},
    {Control::PunkteZL,     "PunkteZL",     Label,  320, 456, 153, 33,  "Times New Roman", 32, Bold,          clPurple, {},        Centre},
    {Control::AufgabeL,     "AufgabeL",     Label,  48,  184, 713, 33,  "Verdana",         13, Bold,          clYellow, {},        Centre},
    {Control::GleichL,      "GleichL",      Label,  48,  297, 25,  33,  "Times New Roman", 24, Bold,          clBlack,  clWhite,   Centre},
    {Control::VersionL,     "VersionL",     Label,  40,  16,  129, 41,  "Times New Roman", 15, Regular,       clWhite,  {},        Centre},
    {Control::LevelL,       "LevelL",       Label,  256, 504, 289, 25,  "Times New Roman", 21, Bold,          clSilver, clNavy,    Centre},
    {Control::wwwL,         "wwwL",         Label,  576, 16,  185, 41,  "Times New Roman", 15, Regular,       clWhite,  {},        Centre},
    {Control::resetB,       "resetB",       Button, 632, 336, 115, 17,  "Arial",           11, Regular,       clGray,   {},        Centre},
    {Control::AufgabeB,     "AufgabeB",     Button, 40,  120, 721, 33,  nullptr,           13, Regular,       {},       {},        Centre},
    {Control::EingabeE,     "EingabeE",     Edit,   72,  296, 681, 33,  "Verdana",         15, Regular,       clBlack,  {},        Left},
    {Control::EndeB,        "EndeB",        Button, 560, 472, 185, 57,  nullptr,           13, Regular,       {},       {},        Centre},
    {Control::TestB,        "TestB",        Button, 56,  432, 185, 57,  nullptr,           13, Regular,       {},       {},        Centre},
    {Control::HilfeMemo,    "HilfeMemo",    Memo,   80,  104, 641, 321, "Times New Roman", 16, Regular,       clBlack,  clFuchsia, Left},
    {Control::HilfeB,       "HilfeB",       Button, 560, 432, 185, 33,  nullptr,           13, Regular,       {},       {},        Centre},
    {Control::ModusB,       "ModusB",       Button, 56,  496, 185, 33,  nullptr,           13, Regular,       {},       {},        Centre},
    {Control::ExitMemo,     "ExitMemo",     Memo,   40,  104, 721, 305, "Times New Roman", 27, Bold,          clBlack,  clRed,     Centre},
    {Control::WidmungsMemo, "WidmungsMemo", Memo,   40,  104, 721, 321, "Times New Roman", 21, Bold | Italic, clNavy,   clLime,    Centre},
}};
// clang-format on

constexpr bool CoversEveryControlOnce() {
  std::array<int, ControlCount> rows{};
  for (const ControlLook& look : Controls) ++rows[IndexOf(look.Id)];
  return std::all_of(rows.begin(), rows.end(), [](int count) { return count == 1; });
}
static_assert(CoversEveryControlOnce(), "each control needs exactly one row");

// Labels are drawn on the window's background, behind every other control.
constexpr bool LabelsComeFirst() {
  return std::is_partitioned(Controls.begin(), Controls.end(),
                             [](const ControlLook& look) { return look.Kind == Label; });
}
static_assert(LabelsComeFirst(), "a label created late would cover the controls before it");

constexpr const ControlLook& LookOf(Control control) {
  return *std::find_if(Controls.begin(), Controls.end(),
                       [control](const ControlLook& look) { return look.Id == control; });
}

// The order of the Tab key.
inline constexpr std::array<Control, 10> TabOrder = {
    Control::AufgabeB,     Control::EingabeE, Control::EndeB,  Control::TestB,
    Control::HilfeMemo,    Control::HilfeB,   Control::ModusB, Control::ExitMemo,
    Control::WidmungsMemo, Control::resetB,
};

}  // namespace quadrel::layout
