#include "app/desktop/x11_window_destroyed.h"

#include <QWidget>

#if defined(__linux__)
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#endif

namespace quadrel {

#if defined(__linux__)

namespace {

// Lives as long as the window it watches; Qt drops the filter when it is deleted.
class DestroyWatch final : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit DestroyWatch(QWidget& window) : QObject(&window), window_(&window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks an event that a client sent rather than the server.
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    const WId native = window_->internalWinId();
    // Closed from the event loop, not from inside Qt's handling of this event. Qt destroys the
    // native window itself once the window has closed; closing it again then does nothing.
    if (native != 0 && destroyed->window == native) {
      QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

void CloseWhenX11WindowDestroyed(QWidget& window) { new DestroyWatch(window); }

#else

void CloseWhenX11WindowDestroyed(QWidget&) {}

#endif

}  // namespace quadrel
