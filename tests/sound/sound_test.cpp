// The sounds as they reach ALSA: each test gives the process a HOME whose ALSA configuration
// routes the default device into a file (or to a card that does not exist), before the first
// sound, since ALSA reads its configuration once per process.
#include "app/desktop/sound.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>

namespace quadrel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A new HOME whose ALSA configuration is `asoundrc` with every "$HOME" replaced; canberra is
// held to ALSA even where a sound server runs.
fs::path UseAlsaConfig(std::string asoundrc) {
  std::string pattern = (fs::temp_directory_path() / "quadrel-sound-XXXXXX").string();
  const fs::path home = mkdtemp(pattern.data());
  for (auto at = asoundrc.find("$HOME"); at != std::string::npos; at = asoundrc.find("$HOME"))
    asoundrc.replace(at, 5, home.string());
  std::ofstream(home / ".asoundrc") << asoundrc << '\n';
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  setenv("CANBERRA_DRIVER", "alsa", 1);
  return home;
}

class SoundOut : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    home_ = UseAlsaConfig(
        R"(pcm.!default { type file; slave.pcm "null"; file "$HOME/out.raw"; format "raw" })");
  }
  static void TearDownTestSuite() { fs::remove_all(home_); }

  // What ALSA received after `times` calls in a row, once nothing more has arrived for a while;
  // empty if nothing arrived at all.
  static std::string Record(Sound sound, int times = 1) {
    const fs::path out = home_ / "out.raw";
    fs::remove(out);
    for (int i = 0; i < times; ++i) PlaySystemSound(sound);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    std::uintmax_t size = 0;
    int unchanged = 0;
    while (std::chrono::steady_clock::now() < deadline && !(size > 0 && unchanged == 5)) {
      std::this_thread::sleep_for(100ms);
      std::error_code error;
      const std::uintmax_t now = fs::file_size(out, error);
      unchanged = !error && now == size ? unchanged + 1 : 0;
      if (!error) size = now;
    }
    std::ifstream file(out, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  static fs::path home_;
};

fs::path SoundOut::home_;

TEST_F(SoundOut, ErrorSoundIsAudible) {
  const std::string bytes = Record(Sound::IconError);
  ASSERT_GT(bytes.size(), 10'000u);
  int peak = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    std::int16_t sample;  // canberra hands ALSA 16-bit samples
    std::memcpy(&sample, bytes.data() + i, sizeof sample);
    peak = std::max(peak, std::abs(int{sample}));
  }
  EXPECT_GT(peak, 1000);
}

// ctest runs each test in a process of its own, so this is the process's first sound: the sound
// library is not loaded at start, and the first sound still plays through it.
TEST_F(SoundOut, FirstSoundLoadsTheLibraryAndPlays) {
  EXPECT_EQ(dlopen("libcanberra.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr);
  EXPECT_GT(Record(Sound::Ok).size(), 10'000u);
  EXPECT_NE(dlopen("libcanberra.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST_F(SoundOut, SuccessAndErrorSoundDiffer) {
  const std::string success = Record(Sound::Ok);
  const std::string error = Record(Sound::IconError);
  ASSERT_FALSE(success.empty());
  ASSERT_FALSE(error.empty());
  EXPECT_TRUE(success != error);
}

TEST_F(SoundOut, BurstSoundsOnce) {
  const std::string once = Record(Sound::IconError);
  const std::string burst = Record(Sound::IconError, 100'000);
  ASSERT_FALSE(once.empty());
  ASSERT_EQ(burst.size(), once.size());
  EXPECT_TRUE(burst == once);
}

// Runs in a process of its own, where ALSA has not yet read a configuration; stderr must stay
// clean too.
TEST(SoundWithoutDevice, PlaysNothingAndReturns) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const fs::path home = UseAlsaConfig(R"(pcm.!default { type hw; card "NoSuchCard" })");
        for (int i = 0; i < 3; ++i) {
          PlaySystemSound(Sound::IconError);
          PlaySystemSound(Sound::Ok);
          std::this_thread::sleep_for(150ms);
        }
        fs::remove_all(home);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace quadrel
