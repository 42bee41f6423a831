#include "desktop/app/runtime_folder.h"

#include "desktop/app/window_system.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace app {

namespace {
bool withheld = false;
} // namespace

bool runtimeFolderWithheld() {
    return withheld;
}

void noFolderMade() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const RuntimePlace place{
        .variable =
            [](const std::string& name) {
                return qEnvironmentVariable(name.c_str()).toStdString();
            },
        .userId = static_cast<unsigned>(geteuid()),
        .isPrivateFolder =
            [](const std::string& path) {
                struct stat facts {};
                return lstat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode) &&
                       facts.st_uid == geteuid() && (facts.st_mode & 0777) == 0700;
            },
    };
    if (const auto folder = privateRuntimeFolder(place)) {
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(*folder));
        return;
    }
    // Qt would make a runtime folder in the temporary directory and leave it there. The program
    // keeps no files, so it has neither: where no folder can be made, none is.
    qputenv("XDG_RUNTIME_DIR", "/dev/null");
    qputenv("TMPDIR", "/dev/null");
    withheld = true;
#endif
}

} // namespace app
