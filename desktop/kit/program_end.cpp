#include "desktop/kit/program_end.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace program {

void end() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QTimer* timer : window->findChildren<QTimer*>()) {
            timer->stop();
        }
        window->hide();
    }
    QCoreApplication::exit(0);
}

} // namespace program
