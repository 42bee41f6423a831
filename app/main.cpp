#include "menu_window.h"
#include "random_draw.h"
#include "system_time_of_day.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("card-drill"));

    // The one random sequence and the clock, owned here for the whole run.
    display::MersenneSequence random;
    app::SystemTimeOfDay timeOfDay;

    app::MenuWindow menu(random, timeOfDay);
    menu.show();
    return QApplication::exec();
}
