// The window kept at its classic outer size, or drawn smaller by one factor where its screen is
// too small, as the window manager frames it and as it moves between screens.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QScreen>
#include <QWidget>
#include <array>

#include "game/layout.h"
#include "game/window_operations.h"

namespace quadrel {

class WindowFit : public QObject {
 public:
  // `controls` are the window's controls, indexed by Control; both outlive this object, a member
  // of the window.
  WindowFit(QWidget& window, const std::array<QWidget*, ControlCount>& controls);

  // Draws the window at the factor that fits its screen's available area with its frame, and
  // sizes it to fit; where the classic size fits, the factor is 1. Returns where its frame must
  // stand, as near `place` as lies inside that area.
  QPoint FitScreen(QPoint place);
  // Once the window manager has framed the window, shrinks the client area so that frame and
  // title bar together keep the classic outer size, or the smaller one that fits the screen.
  void FitFrame();
  // From the window's first show on, refits whenever its screen or that screen's available area
  // changes.
  void WatchScreens();
  // The control's row at the window's current factor.
  layout::ControlLook LookOf(Control control) const;

 private:
  void WatchScreen(QScreen* screen);
  void Refit();
  void PlaceFrame(QPoint place);

  QWidget& window_;
  const std::array<QWidget*, ControlCount>& controls_;
  double scale_ = 1.0;  // how much smaller than the classic size the window is drawn
  bool frameFitted_ = false;
  bool screenWatched_ = false;
  QMetaObject::Connection screenArea_;
};

}  // namespace quadrel
