// The floor the start-up figures are compared with: a minimal Qt Widgets program with one window
// (the menu's size and background) and one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.setFixedSize(792, 522);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xC0FFFF));
    window.setPalette(palette);
    QLabel label(QStringLiteral("トランプ"), &window);
    label.move(64, 32);
    window.show();
    return QApplication::exec();
}
