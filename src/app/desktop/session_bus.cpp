/*
 * Has StartBeside open the session bus and keeps the thread it returns; on Windows that thread
 * stays empty.
 */
#include "app/desktop/session_bus.h"

#if !defined(_WIN32)
#include <QDBusConnection>

#include "app/desktop/helper_thread.h"
#endif

namespace quadrel {

#if defined(_WIN32)

SessionBusConnector::SessionBusConnector() = default;

#else

SessionBusConnector::SessionBusConnector()
    : connector_(StartBeside([] { QDBusConnection::sessionBus(); })) {}

#endif

}  // namespace quadrel
