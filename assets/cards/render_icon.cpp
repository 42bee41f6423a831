// render-icon ICON.svg SIZE FILE: the application icon as a square image of SIZE pixels, drawn as
// Qt's SVG icon engine draws it (premultiplied alpha), so the pixels are the ones that engine
// would give at run time. FILE.png for the desktop's icon theme; FILE.argb for the windows' own
// icon: the image's pixels as they lie in memory (32 bits each, this machine's byte order), which
// a window takes without an image reader.
#include <QFile>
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
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.render(&painter);
    painter.end();
    const QString output = QString::fromLocal8Bit(argv[3]);
    if (output.endsWith(QLatin1String(".argb"))) {
        QFile raw(output);
        const auto bytes = static_cast<qint64>(image.sizeInBytes());
        return raw.open(QIODevice::WriteOnly) &&
                       raw.write(reinterpret_cast<const char*>(image.constBits()), bytes) == bytes
                   ? 0
                   : 1;
    }
    return image.save(output) ? 0 : 1;
}
