// render-icon ICON.svg SIZE FILE.png: the application icon as a square PNG of SIZE pixels, for
// the desktop's icon theme.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        return 2;
    }
    QSvgRenderer icon{QString::fromLocal8Bit(argv[1])};
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    if (!icon.isValid() || size <= 0) {
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.render(&painter);
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
