#include "app/desktop/sound.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>

namespace quadrel {
namespace {

using Clock = std::chrono::steady_clock;

// What each sound plays: the event of the desktop's sound theme, and the kind of Windows'
// MessageBeep (MB_OK, MB_ICONERROR).
struct SoundRow {
  Sound Id;
  const char* ThemeEvent;
  unsigned WindowsBeep;
};

constexpr std::array<SoundRow, SoundCount> Sounds = {{
    {Sound::Ok, "complete", 0x00},
    {Sound::IconError, "dialog-error", 0x10},
}};

constexpr bool EachRowInItsPlace() {
  for (std::size_t i = 0; i < Sounds.size(); ++i) {
    if (static_cast<std::size_t>(Sounds[i].Id) != i) return false;
  }
  return true;
}
static_assert(EachRowInItsPlace(), "the rows of Sounds follow the order of Sound");

const SoundRow& RowOf(Sound sound) { return Sounds[static_cast<std::size_t>(sound)]; }

// A pasted text full of refused characters asks for one sound per character; one is enough,
// and the rest must cost next to nothing.
constexpr auto BurstGap = std::chrono::milliseconds(100);

// Per sound, when it may sound again; the clock's epoch, before any moment of the program, at
// first.
std::array<std::atomic<Clock::time_point>, SoundCount> quietUntil{};

bool PlayedRecently(Sound sound) {
  return Clock::now() < quietUntil[static_cast<std::size_t>(sound)].load(std::memory_order_relaxed);
}

// Counted from the end of the call: a slow audio back end must not turn a burst into one
// blocking call per character.
void MarkPlayed(Sound sound) {
  quietUntil[static_cast<std::size_t>(sound)].store(Clock::now() + BurstGap,
                                                    std::memory_order_relaxed);
}

}  // namespace
}  // namespace quadrel

#if defined(_WIN32)

#include <windows.h>

namespace quadrel {

void PlaySystemSound(Sound sound) {
  if (PlayedRecently(sound)) return;
  static_assert(MB_OK == 0x00 && MB_ICONERROR == 0x10);
  MessageBeep(RowOf(sound).WindowsBeep);
  MarkPlayed(sound);
}

}  // namespace quadrel

#elif defined(__linux__)

// Only the header's types and property names are used: the library itself is opened at the
// first sound, so a start that plays none never loads it, nor its codecs and back ends.
#include <canberra.h>
#include <dlfcn.h>

#include "app/desktop/application_id.h"

namespace quadrel {
namespace {

// The function `name` of a library that dlopen opened, or nullptr.
template <typename Function>
Function Symbol(void* library, const char* name) {
  return reinterpret_cast<Function>(dlsym(library, name));
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without an audio device ALSA writes several lines to stderr on every attempt, yet silence is
// all that a missing device means here. libasound is borrowed through dlopen rather than linked,
// since canberra may not use ALSA at all.
void QuietAlsa() {
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (alsa == nullptr) return;
  const auto setHandler = Symbol<int (*)(ErrorHandler)>(alsa, "snd_lib_error_set_handler");
  if (setHandler != nullptr) setHandler(IgnoreAlsaError);
}

// The three calls of libcanberra the window needs.
struct Canberra {
  int (*Create)(ca_context**);
  int (*ChangeProps)(ca_context*, ...);
  int (*Play)(ca_context*, uint32_t, ...);
};

struct Player {
  Canberra Library{};
  ca_context* Context = nullptr;
};

// Made on the first sound so that start-up neither loads canberra nor waits for the audio back
// end, and never destroyed: canberra's threads go on playing after PlaySystemSound has
// returned. Empty where the library or a context is missing.
const Player& TheSoundPlayer() {
  static const Player player = [] {
    Player made;
    void* library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) return made;
    made.Library = {Symbol<decltype(Canberra::Create)>(library, "ca_context_create"),
                    Symbol<decltype(Canberra::ChangeProps)>(library, "ca_context_change_props"),
                    Symbol<decltype(Canberra::Play)>(library, "ca_context_play")};
    if (!made.Library.Create || !made.Library.ChangeProps || !made.Library.Play) return made;
    QuietAlsa();
    if (made.Library.Create(&made.Context) != CA_SUCCESS) {
      made.Context = nullptr;
      return made;
    }
    made.Library.ChangeProps(made.Context, CA_PROP_APPLICATION_NAME, "Quadrel",
                             CA_PROP_APPLICATION_ID, ApplicationId, nullptr);
    return made;
  }();
  return player;
}

}  // namespace

void PlaySystemSound(Sound sound) {
  if (PlayedRecently(sound)) return;
  const Player& player = TheSoundPlayer();
  if (player.Context == nullptr) return;
  // An error only means there is nothing to play on; the caller is not interested.
  player.Library.Play(player.Context, 0, CA_PROP_EVENT_ID, RowOf(sound).ThemeEvent, nullptr);
  MarkPlayed(sound);
}

}  // namespace quadrel

#else

#include <QApplication>

namespace quadrel {

// Qt knows only one beep, so both sounds are the same here.
void PlaySystemSound(Sound sound) {
  if (PlayedRecently(sound)) return;
  QApplication::beep();
  MarkPlayed(sound);
}

}  // namespace quadrel

#endif
