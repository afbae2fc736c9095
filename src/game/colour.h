#pragma once

#include <cstdint>

namespace quadrel {

struct Colour {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour SuccessColor{62, 224, 0};
inline constexpr Colour clBlue{0, 0, 255};
inline constexpr Colour clLime{0, 255, 0};
inline constexpr Colour clRed{255, 0, 0};
inline constexpr Colour clPurple{128, 0, 128};

}  // namespace quadrel
