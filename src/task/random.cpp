/*
 * Seeds the engine from a given number or from the clock.
 */
#include "task/random.h"

#include <chrono>

namespace quadrel {

Random::Random(std::uint64_t seed) : engine_(seed) {}

Random Random::FromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // The system clock's tick differs between platforms, so the count is fixed to nanoseconds.
  return Random(static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

}  // namespace quadrel
