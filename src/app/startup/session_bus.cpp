/*
 * Opens Qt's shared session bus connection, except on Windows.
 */
#include "app/startup/session_bus.h"

#if !defined(_WIN32)
#include <QDBusConnection>
#endif

namespace quadrel {

void ConnectSessionBus() {
#if !defined(_WIN32)
  QDBusConnection::sessionBus();
#endif
}

}  // namespace quadrel
