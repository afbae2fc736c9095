// Colours as plain values, by the classic names the window's rows use.
#pragma once

#include <cstdint>

namespace quadrel {

struct Colour {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

// The colour of a recognised result and of a positive score.
inline constexpr Colour SuccessColor{62, 224, 0};

inline constexpr Colour clBlack{0, 0, 0}, clWhite{255, 255, 255}, clSilver{192, 192, 192},
    clGray{128, 128, 128}, clRed{255, 0, 0}, clLime{0, 255, 0}, clBlue{0, 0, 255},
    clYellow{255, 255, 0}, clFuchsia{255, 0, 255}, clPurple{128, 0, 128}, clNavy{0, 0, 128};
inline constexpr Colour clOrange{255, 128, 0};  // the window's background once it is active

}  // namespace quadrel
