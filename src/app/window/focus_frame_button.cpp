#include "app/window/focus_frame_button.h"

#include <QEvent>
#include <QPainter>

namespace quadrel {

namespace {

// The control a window hands the focus to when it is first activated: the one given the focus
// already, or else the first of its tab order that takes it.
const QWidget* FocusOnActivation(const QWidget& window) {
  if (window.focusWidget() != nullptr) return window.focusWidget();
  for (const QWidget* next = window.nextInFocusChain(); next != &window;
       next = next->nextInFocusChain()) {
    if ((next->focusPolicy() & Qt::TabFocus) != 0 && next->isEnabled() &&
        next->isVisibleTo(&window)) {
      return next;
    }
  }
  return nullptr;
}

}  // namespace

bool FocusFrameButton::ShowsFocus() const {
  if (hasFocus()) return true;
  return !windowWasActive_ && !isActiveWindow() && FocusOnActivation(*window()) == this;
}

bool FocusFrameButton::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) windowWasActive_ = true;
  return QPushButton::event(event);
}

void FocusFrameButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (isActiveWindow()) windowWasActive_ = true;
  if (!ShowsFocus()) return;
  constexpr int FrameWidth = 2;
  constexpr int BorderWidth = 2;  // the style's raised border, inside which the frame lies
  // A button too low for a frame between its border and its caption, as the 17-pixel
  // "Eingabe löschen", gets the frame on the border itself, so the caption stays whole.
  const int captionHeight = fontMetrics().height();
  const int inset = height() >= captionHeight + 2 * (BorderWidth + FrameWidth) ? BorderWidth : 0;
  // Four filled bands, the same pixels as a 2-pixel pen along the rectangle.
  const QRect outer = rect().adjusted(inset, inset, -inset, -inset);
  const QRect inner = outer.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
  const QColor colour = palette().color(QPalette::Active, QPalette::WindowText);
  QPainter painter(this);
  painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), FrameWidth), colour);
  painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), FrameWidth), colour);
  painter.fillRect(QRect(outer.left(), inner.top(), FrameWidth, inner.height()), colour);
  painter.fillRect(QRect(inner.right() + 1, inner.top(), FrameWidth, inner.height()), colour);
}

}  // namespace quadrel
