// Drawing the whole window smaller, by one factor, on a screen too small for its classic size.
#pragma once

#include <QMargins>
#include <QSize>

#include "game/layout.h"

namespace quadrel {

// The factor by which the window is drawn smaller so that it fits, with its frame and title bar,
// into a screen's available area (the screen without its panels): 1 wherever the classic outer
// size fits. Sizes are the desktop's device-independent pixels, so its scale is already in them.
double FitFactor(QSize available, QMargins frame);

// A length of the classic layout at the factor, never below one pixel.
int Scaled(int pixels, double factor);

// A font height at the factor, rounded down so that lines of text never outgrow their box.
int ScaledFont(int pixels, double factor);

// The row at the factor: the control's place and size, and its font height. The edges are
// scaled rather than the sizes, so controls that meet at the classic size still meet.
layout::ControlLook ScaledLook(const layout::ControlLook& look, double factor);

}  // namespace quadrel
