#pragma once

#include <QPushButton>

namespace quadrel {

// A push button that shows the keyboard focus as a 2-pixel frame in the window-text colour, so a
// pupil using the keyboard sees which button Enter or Space will press. Qt's own focus mark is a
// faint one-pixel line; everything else about the button is Qt's.
class FocusFrameButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quadrel
