#include "app/window/text_box_focus.h"

#include <QPushButton>
#include <algorithm>
#include <iterator>

#include "app/window/dialog_keys.h"

namespace quadrel {

TextBoxFocus::TextBoxFocus(QWidget& window, const std::array<QTextEdit*, 3>& boxes,
                           AnswerField& field)
    : window_(window), boxes_(boxes), field_(field) {
  connect(&field_, &QLineEdit::textChanged, this, &TextBoxFocus::NoteFieldState);
  connect(&field_, &QLineEdit::selectionChanged, this, &TextBoxFocus::NoteFieldState);
  connect(&field_, &QLineEdit::cursorPositionChanged, this, &TextBoxFocus::NoteFieldState);
}

bool TextBoxFocus::IsTextBox(const QWidget* widget) const {
  return std::find(boxes_.begin(), boxes_.end(), widget) != boxes_.end();
}

std::size_t TextBoxFocus::BoxIndex(const QWidget* box) const {
  return static_cast<std::size_t>(
      std::distance(boxes_.begin(), std::find(boxes_.begin(), boxes_.end(), box)));
}

void TextBoxFocus::NoteShown(const QWidget* box) {
  QWidget* focus = window_.focusWidget();
  // A box shown while the pupil reads in another goes back where that one would.
  focusWhenShown_[BoxIndex(box)] =
      IsTextBox(focus) ? focusWhenShown_[BoxIndex(focus)] : QPointer<QWidget>(focus);
}

void TextBoxFocus::NoteFieldState() {
  // Leaving the field clears its selection; what it was while the field had the focus is kept.
  if (!field_.hasFocus()) return;
  fieldState_ = {field_.text(), field_.selectionStart(), field_.selectionLength(),
                 field_.cursorPosition()};
}

void TextBoxFocus::ReturnFrom(const QWidget* box) {
  QWidget* back = focusWhenShown_[BoxIndex(box)];
  if (back == nullptr || !back->isEnabled() || !back->isVisible()) {
    back = EnabledDefaultButton(window_);
  }
  if (back == nullptr) return;
  back->setFocus(Qt::OtherFocusReason);
  // The answer field is given back as the pupil left it, so a selected placeholder is still
  // replaced by the next key.
  const FieldState& left = fieldState_;
  if (back != &field_ || left.Text != field_.text()) return;
  if (left.SelectionLength <= 0) {
    field_.setCursorPosition(left.Cursor);
  } else if (left.Cursor == left.SelectionStart) {
    field_.setSelection(left.SelectionStart + left.SelectionLength, -left.SelectionLength);
  } else {
    field_.setSelection(left.SelectionStart, left.SelectionLength);
  }
}

}  // namespace quadrel
