// Where the focus goes when a text box (help, closing, dedication) is hidden: back to the control
// that had it when the box was shown, the answer field as the pupil left it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextEdit>
#include <QWidget>
#include <array>

#include "app/window/answer_field.h"

namespace quadrel {

class TextBoxFocus : public QObject {
 public:
  // `boxes` are the window's three text boxes; the window outlives this object, a member of it.
  TextBoxFocus(QWidget& window, const std::array<QTextEdit*, 3>& boxes, AnswerField& field);

  bool IsTextBox(const QWidget* widget) const;
  // Remembers the control that has the focus as `box` is shown.
  void NoteShown(const QWidget* box);
  // Hands the focus that `box` had as it was hidden back to the control remembered for it, or,
  // where that one is gone, to the enabled default button.
  void ReturnFrom(const QWidget* box);

 private:
  std::size_t BoxIndex(const QWidget* box) const;
  void NoteFieldState();

  QWidget& window_;
  std::array<QTextEdit*, 3> boxes_;
  AnswerField& field_;
  std::array<QPointer<QWidget>, 3> focusWhenShown_;
  // The answer field as the pupil last left it.
  struct FieldState {
    QString Text;
    int SelectionStart = -1;
    int SelectionLength = 0;
    int Cursor = 0;
  };
  FieldState fieldState_;
};

}  // namespace quadrel
