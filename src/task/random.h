// The seeded random generator that every draw of a task goes through.
#pragma once

#include <cstdint>
#include <limits>
#include <random>

namespace quadrel {

// The uniform generator behind every draw. The engine's sequence is fixed by the C++ standard
// and the mapping onto a range is our own, so a seed gives the same game with any standard
// library.
class Random {
 public:
  explicit Random(std::uint64_t seed);
  static Random FromClock();
  // Exactly uniform on 0 .. n-1; 0 when n is 0. Inline: a task draws a few dozen times.
  unsigned operator()(unsigned n) {
    if (n == 0) return 0;
    // The top 32 bits x of a draw, scaled to x * n / 2^32 (Lemire's method). Each result then
    // stands for floor(2^32 / n) or one more values of x; drawing again whenever the low half
    // of x * n is below 2^32 mod n drops exactly one x from each result that has one more.
    std::uint64_t scaled = (engine_() >> 32) * n;
    auto low = static_cast<std::uint32_t>(scaled);
    if (low < n) {
      const unsigned remainder = (0u - n) % n;
      while (low < remainder) {
        scaled = (engine_() >> 32) * n;
        low = static_cast<std::uint32_t>(scaled);
      }
    }
    return static_cast<unsigned>(scaled >> 32);
  }

 private:
  static_assert(std::numeric_limits<unsigned>::digits == 32, "the mapping scales 32-bit ranges");
  std::mt19937_64 engine_;
};

}  // namespace quadrel
