#include "desktop/app/session_bus.h"

#include <QByteArray>
#include <QtGlobal>

namespace app {

void noPrivateSessionBus() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // A desktop session announces its bus, and screen readers listen there. Without one, the
    // D-Bus library would launch a bus daemon that nobody listens to and that stays behind.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
#endif
}

} // namespace app
