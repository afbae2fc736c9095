#include "app/startup/settled_memory.h"

#include <QEvent>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quadrel {

namespace {

#if defined(__GLIBC__)

// Waits for the first paint of its parent, the window, then schedules the return and goes away.
class FirstFrameWatcher : public QObject {
 public:
  explicit FirstFrameWatcher(QWidget& window) : QObject(&window) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == parent()) {
      watched->removeEventFilter(this);
      constexpr int SettledMilliseconds = 250;
      QTimer::singleShot(SettledMilliseconds, watched, [] { malloc_trim(0); });
      deleteLater();
    }
    return false;
  }
};

#endif

}  // namespace

void ReturnFreedMemoryOnceSettled(QWidget& window) {
#if defined(__GLIBC__)
  new FirstFrameWatcher(window);
#else
  static_cast<void>(window);
#endif
}

}  // namespace quadrel
