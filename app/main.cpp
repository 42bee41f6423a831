#include "app/menu_window.h"
#include "app/system_time_of_day.h"
#include "display/random_draw.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("card-drill"));

    // The one random sequence and the clock, owned here for the whole run.
    chance::MersenneSequence random;
    app::SystemTimeOfDay timeOfDay;

    app::MenuWindow menu(random, timeOfDay);
    menu.show();
    return QApplication::exec();
}
