#include "app/window/screen_fit.h"

#include <algorithm>
#include <cmath>

namespace quadrel {

double FitFactor(QSize available, QMargins frame) {
  const double width = available.width(), height = available.height();
  const int frameWidth = frame.left() + frame.right(), frameHeight = frame.top() + frame.bottom();
  // The frame keeps its size: the client area, at least the controls' area, shrinks instead.
  // A tenth is far below legible; it only keeps a screen smaller than any frame from giving 0.
  constexpr double Smallest = 0.1;
  return std::clamp(std::min({width / layout::OuterWidth, height / layout::OuterHeight,
                              (width - frameWidth) / layout::MinClientWidth,
                              (height - frameHeight) / layout::MinClientHeight}),
                    Smallest, 1.0);
}

int Scaled(int pixels, double factor) {
  return std::max(1, static_cast<int>(std::lround(pixels * factor)));
}

int ScaledFont(int pixels, double factor) {
  // The small margin keeps a product such as 13 * 0.9999999 from losing a whole pixel.
  return std::max(1, static_cast<int>(std::floor(pixels * factor + 1e-6)));
}

layout::ControlLook ScaledLook(const layout::ControlLook& look, double factor) {
  if (factor == 1.0) return look;
  layout::ControlLook scaled = look;
  const auto edge = [factor](int pixels) { return static_cast<int>(std::lround(pixels * factor)); };
  scaled.Left = edge(look.Left);
  scaled.Top = edge(look.Top);
  scaled.Width = std::max(1, edge(look.Left + look.Width) - scaled.Left);
  scaled.Height = std::max(1, edge(look.Top + look.Height) - scaled.Top);
  scaled.PixelHeight = ScaledFont(look.PixelHeight, factor);
  return scaled;
}

}  // namespace quadrel
