/*
 * Turns key presses into button clicks or refusals before Qt delivers them to the window or to a
 * control registered here. Return, Enter and Esc are tried first, and only on the window itself; a
 * key left over goes through the Alt check. Returning true ends the event's delivery.
 */
#include "app/window/dialog_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace quadrel {

namespace {

void Trigger(QPushButton* button) {
  if (button != nullptr && button->isEnabled() && button->isVisible()) button->click();
}

}  // namespace

QPushButton* EnabledDefaultButton(const QWidget& window) {
  // A default button nested inside a container widget is not found, since the search stops at
  // direct children.
  for (QPushButton* button : window.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    if (button->isDefault() && button->isEnabled() && button->isVisible()) return button;
  }
  return nullptr;
}

DialogKeys::DialogKeys(QWidget& window, QPushButton& cancel)
    : QObject(&window), window_(window), cancel_(cancel) {
  window.installEventFilter(this);
}

void DialogKeys::RefuseAltKeysIn(QWidget& control) { control.installEventFilter(this); }

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // A control gets Enter and Esc first; they arrive here once it ignores them and Qt passes them
  // up to its parent.
  if (watched == &window_ && PressDialogKey(key)) return true;
  return RefuseUnclaimedAltKey(key) || QObject::eventFilter(watched, event);
}

bool DialogKeys::PressDialogKey(QKeyEvent* key) {
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  const bool escape = key->key() == Qt::Key_Escape;
  if (!enter && !escape) return false;
  key->accept();
  QWidget* focus = window_.focusWidget();
  // In a multi-line text box Enter and Esc stay in the box.
  if (qobject_cast<QTextEdit*>(focus) != nullptr) return true;
  auto* focusedButton = qobject_cast<QPushButton*>(focus);
  if (enter) {
    // If the focused button cannot be clicked, nothing happens: the default button is not tried
    // instead.
    Trigger(focusedButton != nullptr ? focusedButton : EnabledDefaultButton(window_));
  } else if (focusedButton != nullptr || qobject_cast<QLineEdit*>(focus) != nullptr) {
    Trigger(&cancel_);
  }
  return true;
}

bool DialogKeys::RefuseUnclaimedAltKey(const QKeyEvent* key) {
  const Qt::KeyboardModifiers modifiers = key->modifiers();
  // Alt alone or with a function key carries no text and passes on to Qt.
  if (!modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::ControlModifier) ||
      key->text().isEmpty() || !key->text().front().isPrint()) {
    return false;
  }
  emit Refused();
  return true;
}

}  // namespace quadrel
