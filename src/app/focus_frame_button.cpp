/*
 * Paints the ordinary push button, then a frame over it while it has the keyboard focus.
 */
#include "app/focus_frame_button.h"

#include <QPainter>
#include <QPen>

namespace quadrel {

void FocusFrameButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  constexpr int FrameWidth = 2;
  constexpr int Inset = 2;  // inside the button's own border
  QPainter painter(this);
  QPen pen(palette().color(QPalette::Active, QPalette::WindowText), FrameWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The pen straddles its path: 2 + 2 / 2.0 puts the path 3 pixels in, so the frame covers pixels
  // 2 to 4.
  const double middle = Inset + FrameWidth / 2.0;
  painter.drawRect(QRectF(rect()).adjusted(middle, middle, -middle, -middle));
}

}  // namespace quadrel
