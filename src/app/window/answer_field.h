// The answer field: a line edit that keeps to what an answer may hold.
#pragma once

#include <QLineEdit>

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

 signals:
  void Refused();  // once for each refused character or key

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // Enters `typed` with its superscript digits as powers; returns false, entering nothing, where
  // it has none.
  bool TypeSuperscriptAsPower(const QString& typed, QInputMethodEvent* input);
};

}  // namespace quadrel
