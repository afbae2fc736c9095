#include "app/sound.h"

#include <atomic>
#include <chrono>
#include <cstddef>

namespace quadrel {
namespace {

using Clock = std::chrono::steady_clock;

// A pasted text full of refused characters asks for one sound per character; one is enough,
// and the rest must cost next to nothing.
constexpr auto kBurstGap = std::chrono::milliseconds(100);

std::atomic<Clock::time_point> quietUntil[] = {Clock::time_point::min(), Clock::time_point::min()};

bool PlayedRecently(Sound sound) {
  return Clock::now() < quietUntil[static_cast<std::size_t>(sound)].load(std::memory_order_relaxed);
}

// Counted from the end of the call: a slow audio back end must not turn a burst into one
// blocking call per character.
void MarkPlayed(Sound sound) {
  quietUntil[static_cast<std::size_t>(sound)].store(Clock::now() + kBurstGap,
                                                    std::memory_order_relaxed);
}

// Decided before the platform headers come in: <windows.h> defines MB_OK and MB_ICONERROR as
// macros, which would clash with the names of the enum.
constexpr bool IsError(Sound sound) { return sound == Sound::MB_ICONERROR; }

}  // namespace
}  // namespace quadrel

#if defined(_WIN32)

#include <windows.h>

namespace quadrel {

void PlaySystemSound(Sound sound) {
  if (PlayedRecently(sound)) return;
  MessageBeep(IsError(sound) ? MB_ICONERROR : MB_OK);
  MarkPlayed(sound);
}

}  // namespace quadrel

#elif defined(__linux__)

#include <canberra.h>
#include <dlfcn.h>

#include "app/application_id.h"

namespace quadrel {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without an audio device ALSA writes several lines to stderr on every attempt, yet silence is
// all that a missing device means here. libasound is borrowed through dlopen rather than linked,
// since canberra may not use ALSA at all.
void QuietAlsa() {
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (alsa == nullptr) return;
  auto setHandler =
      reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(IgnoreAlsaError);
}

// Made on the first sound so that start-up does not wait for the audio back end, and never
// destroyed: canberra's threads go on playing after PlaySystemSound has returned.
ca_context* Context() {
  static ca_context* const context = [] {
    QuietAlsa();
    ca_context* created = nullptr;
    if (ca_context_create(&created) != CA_SUCCESS) return static_cast<ca_context*>(nullptr);
    ca_context_change_props(created, CA_PROP_APPLICATION_NAME, "Quadrel", CA_PROP_APPLICATION_ID,
                            ApplicationId, nullptr);
    return created;
  }();
  return context;
}

}  // namespace

void PlaySystemSound(Sound sound) {
  if (PlayedRecently(sound)) return;
  ca_context* context = Context();
  if (context == nullptr) return;
  // An error only means there is nothing to play on; the caller is not interested.
  ca_context_play(context, 0, CA_PROP_EVENT_ID, IsError(sound) ? "dialog-error" : "complete",
                  nullptr);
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
