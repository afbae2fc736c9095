/*
 * Runs work once a window gets its first paint event: a filter on the window calls a stored
 * function, and both functions here use it to start a timer bound to that window, so the timer's
 * call is dropped if the window goes first.
 */
#include "app/startup/after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <functional>

#include "app/startup/window_icon.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quadrel {

namespace {

// Runs its work once `window` has begun its first paint, then goes away.
class FirstFrameWatcher : public QObject {
 public:
  FirstFrameWatcher(QWidget& window, std::function<void()> work)
      : QObject(&window), work_(std::move(work)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == parent()) {
      watched->removeEventFilter(this);
      work_();
      // The filter is still running in this object, so deletion waits for the event loop.
      deleteLater();
    }
    // The paint still goes on to the window.
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void ShowIconAfterFirstFrame(QWidget& window) {
  new FirstFrameWatcher(window, [&window] {
    QTimer::singleShot(0, &window, [&window] { window.setWindowIcon(ProgramIcon()); });
  });
}

void ReturnFreedMemoryOnceSettled(QWidget& window) {
#if defined(__GLIBC__)
  new FirstFrameWatcher(window, [&window] {
    constexpr int SettledMilliseconds = 250;
    QTimer::singleShot(SettledMilliseconds, &window, [] { malloc_trim(0); });
  });
#else
  static_cast<void>(window);
#endif
}

}  // namespace quadrel
