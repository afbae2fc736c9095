// The window's push button, with a focus frame a pupil can see.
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
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Whether the frame is drawn: the button has the focus, or its window has not been active yet
  // and hands it the focus as soon as it is. The desktop activates a new window only after its
  // first frame; that frame shows the focus where it is about to be.
  bool ShowsFocus() const;

  bool windowWasActive_ = false;
};

}  // namespace quadrel
