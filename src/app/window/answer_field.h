// The answer field: a line edit that keeps to what an answer may hold.
#pragma once

#include <QLineEdit>
#include <QTimer>

class QInputMethodEvent;
class QKeyEvent;

namespace quadrel {

// The line edit the pupil types the answer into. It holds at most MaxInputLength characters. A
// superscript digit typed into it, directly (AltGr+2 on a German keyboard) or composed from the
// dead key "^" and a digit (an input method's commit), enters "^" and the digit, both or, where
// the length leaves no room for both, neither. While it is read-only no input method changes it
// either. Every character or key it refuses, a text cut to its length included, it signals.
class AnswerField : public QLineEdit {
  Q_OBJECT

 public:
  explicit AnswerField(QWidget* parent);

  // Takes the characters that no answer holds out of the text, all in one step, each signalled
  // as refused; the caret stays where it was, or at the new end. Does nothing while the field is
  // read-only: the program writes it only then. Pasted text and text the program writes go
  // through here as well as typed text.
  void RefuseForbiddenCharacters();

  // How to write an answer: the field's description, which screen readers read on request
  // (Orca's where-am-I). The window says it with the first task of a game; as the focus arrives
  // the field withholds it for a moment, so it is not heard again at every arrival.
  void SetHint(const QString& hint);

  // Where the character at `offset` is drawn, in screen coordinates; empty outside the text.
  QRect CharacterRect(int offset) const;

 signals:
  void Refused();  // once for each refused character or key

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  // Enters `typed` with its superscript digits as powers; returns false, entering nothing, where
  // it has none.
  bool TypeSuperscriptAsPower(const QString& typed, QInputMethodEvent* input);

  QString hint_;
  QTimer* hintReturns_ = new QTimer(this);
};

}  // namespace quadrel
