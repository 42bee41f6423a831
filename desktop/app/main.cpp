#include "core/rules/random_draw.h"
#include "desktop/app/command_line.h"
#include "desktop/app/start_up.h"
#include "desktop/app/system_time_of_day.h"
#include "desktop/windows/menu_window.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (const auto answer = app::commandLineAnswer(arguments)) {
        std::printf("%s\n", answer->c_str());
        return 0;
    }
    if (const QString missing = app::missingDisplay(arguments); !missing.isEmpty()) {
        app::tellUser(missing);
        return 1;
    }
    app::noPrivateSessionBus();
    app::guardWindowSystemStart();
    QApplication application(argc, argv);
    app::started();
    QApplication::setApplicationName(QStringLiteral("card-drill"));
    app::checkJapaneseFont();

    // The one random sequence and the clock, owned here for the whole run.
    chance::MersenneSequence random;
    app::SystemTimeOfDay timeOfDay;

    desktop::MenuWindow menu(random, timeOfDay);
    menu.show();
    return QApplication::exec();
}
