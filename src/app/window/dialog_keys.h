// The keys of a classic dialog window, which Qt gives a plain window none of.
#pragma once

#include <QObject>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace quadrel {

// The window's default button (the one Enter triggers), if it is enabled and shown.
QPushButton* EnabledDefaultButton(const QWidget& window);

// Enter clicks the focused button, or else the default button; Esc, with the focus on a button
// or in a line edit, clicks the cancel button; in a multi-line text box both stay in the box. A
// button is clicked only if the pupil could click it: enabled and shown. Alt with a letter that
// no enabled button takes is refused, where Qt would hand it to the focused control as text;
// AltGr, which Windows reports as Ctrl+Alt, still types.
class DialogKeys : public QObject {
  Q_OBJECT

 public:
  // Takes the keys that reach `window`, its own and those its controls pass on.
  DialogKeys(QWidget& window, QPushButton& cancel);

  // Refuses unclaimed Alt keys in `control` as well, before the control takes them as text.
  void RefuseAltKeysIn(QWidget& control);

 signals:
  void Refused();  // an Alt key refused

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool PressDialogKey(QKeyEvent* key);
  bool RefuseUnclaimedAltKey(const QKeyEvent* key);

  QWidget& window_;
  QPushButton& cancel_;
};

}  // namespace quadrel
