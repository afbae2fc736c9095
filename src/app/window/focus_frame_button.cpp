#include "app/window/focus_frame_button.h"

#include <QPainter>

namespace quadrel {

void FocusFrameButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  constexpr int FrameWidth = 2;
  constexpr int BorderWidth = 2;  // the style's raised border, inside which the frame lies
  // A button too low for a frame between its border and its caption, as the 17-pixel
  // "Eingabe löschen", gets the frame on the border itself, so the caption stays whole.
  const int captionHeight = fontMetrics().height();
  const int inset = height() >= captionHeight + 2 * (BorderWidth + FrameWidth) ? BorderWidth : 0;
  // Four filled bands, the same pixels as a 2-pixel pen along the rectangle: filling needs
  // neither Qt's line stroker nor the maths library at the first paint.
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
