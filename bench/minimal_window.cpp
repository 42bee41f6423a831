// The floor the start-up figures are compared with: a minimal Qt Widgets program with one window
// (the menu's size and background) and one label.
// With --eight-changing, the floor of the idle figures instead: eight labels whose texts all
// change every two seconds, as the menu's demonstration changes up to eight panels.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <vector>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool changing = argc > 1 && QByteArray(argv[1]) == "--eight-changing";
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.setFixedSize(792, 522);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xC0FFFF));
    window.setPalette(palette);
    std::vector<QLabel*> labels;
    for (int i = 0; i < (changing ? 8 : 1); ++i) {
        labels.push_back(new QLabel(QStringLiteral("トランプ"), &window));
        labels.back()->move(64 + 80 * i, 32);
    }
    QTimer timer;
    int turn = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++turn;
        for (QLabel* label : labels) {
            label->setText(QString::number(turn));
        }
    });
    if (changing) {
        timer.start(2000);
    }
    window.show();
    return QApplication::exec();
}
