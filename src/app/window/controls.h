// Making and styling the window's controls from their rows in the layout.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>
#include <type_traits>

#include "app/window/answer_field.h"
#include "game/colour.h"
#include "game/layout.h"

namespace quadrel {

// The widget class that shows a control of the given kind.
template <layout::ControlKind kind>
using WidgetOf = std::conditional_t<
    kind == layout::Label, QLabel,
    std::conditional_t<kind == layout::Button, QPushButton,
                       std::conditional_t<kind == layout::Edit, AnswerField, QTextEdit>>>;

QColor ToQColor(Colour colour);
// Gives the widget's role its classic colour, or under high contrast the contrast colour for it:
// a text's lightened hue, a background's black. The classic colour is kept for a change of
// scheme.
void SetColour(QWidget* widget, QPalette::ColorRole role, Colour colour);

// Draws the control in the classic colours or in those for high contrast, its own colours
// included; its place and font stay.
void UseHighContrast(QWidget* control, bool highContrast);

// The control of the row, placed, styled and without text, as a child of `parent`.
QWidget* CreateControl(const layout::ControlLook& look, QWidget* parent);

// Places the control and gives it the row's font; a text box's lines follow the font's height.
void ApplyLook(QWidget* control, const layout::ControlLook& look);

// Replaces the text of a text box, one line per line break, at the classic line height.
void SetLines(QTextEdit* memo, const QString& text);

// A label keeps its row's font unless its text is wider than the label, as the longest tasks
// and solutions of the top levels are: then the font shrinks until the whole text shows.
void FitFontToWidth(QLabel* label, const layout::ControlLook& look);

}  // namespace quadrel
