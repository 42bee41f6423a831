#include "desktop/app/standard_descriptors.h"

#include <QByteArray>
#include <QtGlobal>
#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#endif

namespace app {

void openClosedStandardDescriptors() {
#if defined(Q_OS_UNIX)
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free descriptor: the one that is closed.
            open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        }
    }
#endif
}

} // namespace app
