#include "core/chance/random_draw.h"
#include "core/menu/menu_layout.h"
#include "desktop/app/command_line.h"
#include "desktop/app/japanese_font.h"
#include "desktop/app/runtime_folder.h"
#include "desktop/app/session_bus.h"
#include "desktop/app/standard_descriptors.h"
#include "desktop/app/start_up.h"
#include "desktop/app/system_time_of_day.h"
#include "desktop/kit/key_times.h"
#include "desktop/windows/desktop_face.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    app::openClosedStandardDescriptors();
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (const auto answer = app::commandLineAnswer(arguments)) {
        // A full disk or a closed pipe is no success.
        const bool written = std::printf("%s\n", answer->c_str()) >= 0 && std::fflush(stdout) == 0;
        return written ? 0 : 1;
    }
    if (const QString missing = app::missingDisplay(arguments); !missing.isEmpty()) {
        app::tellUser(missing);
        return 1;
    }
    app::noPrivateSessionBus();
    app::noFolderMade();
    // A saved desktop session must not start the drill again at the next login.
    qunsetenv("SESSION_MANAGER");
    app::guardWindowSystemStart();
    QApplication application(argc, argv);
    app::started();
    desktop::key_times::watch(); // before any screen reader's bridge takes the keys' times away
    QApplication::setApplicationName(QStringLiteral("card-drill")); // the windows' class
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.carddrill.CardDrill"));
    // Arithmetic reads left to right: neither -reverse nor a right-to-left locale mirrors it.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const bool japaneseFont = app::checkJapaneseFont();

    // The one random sequence and the clock, owned here for the whole run.
    chance::MersenneSequence random;
    app::SystemTimeOfDay timeOfDay;

    desktop::DesktopFace face(random, timeOfDay);
    face.start();
    if (!japaneseFont) {
        app::showMissingFont(*face.window(menu::menuWindow.name));
    }
    return QApplication::exec();
}
