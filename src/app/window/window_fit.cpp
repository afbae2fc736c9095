#include "app/window/window_fit.h"

#include <QLabel>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "app/window/controls.h"
#include "app/window/screen_fit.h"

namespace quadrel {

WindowFit::WindowFit(QWidget& window, const std::array<QWidget*, ControlCount>& controls)
    : window_(window), controls_(controls) {}

void WindowFit::FitFrame() {
  QWindow* handle = window_.windowHandle();
  if (frameFitted_ || handle == nullptr) return;
  if (handle->frameMargins().isNull()) return;
  frameFitted_ = true;
  window_.move(FitScreen(QPoint(layout::FrameLeft, layout::FrameTop)));
}

void WindowFit::WatchScreens() {
  if (screenWatched_ || window_.windowHandle() == nullptr) return;
  screenWatched_ = true;
  // Queued: the window's new place is known only after the move that changed its screen.
  connect(window_.windowHandle(), &QWindow::screenChanged, this, &WindowFit::WatchScreen,
          Qt::QueuedConnection);
  WatchScreen(window_.windowHandle()->screen());
}

void WindowFit::WatchScreen(QScreen* screen) {
  disconnect(screenArea_);
  if (screen == nullptr) return;
  screenArea_ = connect(screen, &QScreen::availableGeometryChanged, this, &WindowFit::Refit);
  Refit();
}

void WindowFit::Refit() {
  const QPoint place = FitScreen(window_.pos());
  if (place != window_.pos()) PlaceFrame(place);
}

void WindowFit::PlaceFrame(QPoint place) {
  // On another screen the platform's frame may differ from the widget's copy, which has not
  // caught up with it yet.
  if (window_.windowHandle() != nullptr) {
    window_.windowHandle()->setFramePosition(place);
  } else {
    window_.move(place);
  }
}

QPoint WindowFit::FitScreen(QPoint place) {
  const QScreen* current = window_.screen();
  if (current == nullptr) return place;
  QWindow* handle = window_.windowHandle();
  const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
  // At a fractional scale the frame's device pixels are rounded to whole ones here; where the
  // window fills the screen in one direction, a pixel less keeps the rounding from pushing its
  // frame a device pixel past the screen's edge.
  const double ratio = window_.devicePixelRatioF();
  const bool fractional = ratio != std::floor(ratio);
  const int slack = fractional && !frame.isNull() ? 1 : 0;
  const double factor =
      FitFactor(current->availableGeometry().size(), frame + QMargins(0, 0, slack, slack));
  if (factor != scale_) {
    scale_ = factor;
    QFont font = window_.font();
    font.setPixelSize(ScaledFont(layout::WindowPixelHeight, scale_));
    window_.setFont(font);
    for (const layout::ControlLook& look : layout::Controls) {
      QWidget* control = controls_[IndexOf(look.Id)];
      const layout::ControlLook scaled = ScaledLook(look, scale_);
      ApplyLook(control, scaled);
      if (auto* label = qobject_cast<QLabel*>(control)) FitFontToWidth(label, scaled);
    }
  }
  const QSize smallest(Scaled(layout::MinClientWidth, scale_),
                       Scaled(layout::MinClientHeight, scale_));
  window_.setMinimumSize(smallest);
  if (window_.isMaximized() || window_.isFullScreen()) return window_.pos();
  const int squeezed = scale_ < 1.0 ? slack : 0;
  window_.resize(
      QSize(Scaled(layout::OuterWidth, scale_) - frame.left() - frame.right() - squeezed,
            Scaled(layout::OuterHeight, scale_) - frame.top() - frame.bottom() - squeezed)
          .expandedTo(smallest));
  // A window that fills the screen in one direction goes no further right or down than leaves
  // room for its frame; elsewhere it stays where it is.
  const QRect area = current->availableGeometry();
  const QSize outer = window_.size().grownBy(frame) + QSize(squeezed, squeezed);
  return {
      std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
      std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()))};
}

layout::ControlLook WindowFit::LookOf(Control control) const {
  return ScaledLook(layout::LookOf(control), scale_);
}

}  // namespace quadrel
