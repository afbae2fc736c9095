#include "app/window/focus_frame_button.h"

#include <QPainter>
#include <QPen>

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
  QPainter painter(this);
  QPen pen(palette().color(QPalette::Active, QPalette::WindowText), FrameWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const double middle = inset + FrameWidth / 2.0;
  painter.drawRect(QRectF(rect()).adjusted(middle, middle, -middle, -middle));
}

}  // namespace quadrel
