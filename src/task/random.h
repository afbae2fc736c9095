#pragma once

#include <cstdint>
#include <random>

namespace quadrel {

class Random {  // the uniform generator behind every draw
 public:
  explicit Random(std::uint64_t seed);
  static Random FromClock();
  unsigned operator()(unsigned n);  // uniform on 0 .. n-1; 0 when n is 0

 private:
  std::mt19937_64 engine_;
};

}  // namespace quadrel
