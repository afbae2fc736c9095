// Times the program's first sound, the one that also opens the sound library: from the call
// until its first samples reach the audio device, here ALSA's file device, and until the call
// returns. One process plays one sound, since only the first in a process opens the library;
// bench/measure-first-sound runs it many times.
//
// Usage: first_sound OUTFILE   (HOME's .asoundrc must route the default device into OUTFILE)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>

#include "app/desktop/sound.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTFILE\n", argv[0]);
    return 2;
  }
  using Clock = std::chrono::steady_clock;
  const std::filesystem::path out = argv[1];
  std::filesystem::remove(out);
  const Clock::time_point asked = Clock::now();
  quadrel::PlaySystemSound(quadrel::Sound::IconError);
  const Clock::time_point returned = Clock::now();
  const Clock::time_point deadline = asked + std::chrono::seconds(5);
  std::error_code error;
  while (Clock::now() < deadline &&
         !(std::filesystem::exists(out) && std::filesystem::file_size(out, error) > 0)) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  const Clock::time_point heard = Clock::now();
  if (heard >= deadline) {
    std::fprintf(stderr, "no samples reached %s within 5 s\n", argv[1]);
    return 1;
  }
  using Milliseconds = std::chrono::duration<double, std::milli>;
  std::printf("%.2f %.2f\n", Milliseconds(heard - asked).count(),
              Milliseconds(returned - asked).count());
  return 0;
}
