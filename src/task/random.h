#pragma once

#include <cstdint>
#include <random>

namespace quadrel {

class Random {  // the uniform generator behind every draw
 public:
  explicit Random(std::uint64_t seed);
  static Random FromClock();
  // Uniform on 0 .. n-1; 0 when n is 0. Inline: a task draws a few dozen times.
  unsigned operator()(unsigned n) {
    if (n == 0) return 0;
    return std::uniform_int_distribution<unsigned>(0, n - 1)(engine_);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace quadrel
