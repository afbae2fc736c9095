#include "app/desktop/session_bus.h"

#if !defined(_WIN32)
#include <QDBusConnection>
#endif

namespace quadrel {

#if defined(_WIN32)

SessionBusConnector::SessionBusConnector() = default;

#else

SessionBusConnector::SessionBusConnector() : connector_([] { QDBusConnection::sessionBus(); }) {}

#endif

}  // namespace quadrel
