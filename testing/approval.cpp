#include "testing/approval.h"

#include <QDir>
#include <QPainter>
#include <QWidget>

namespace {

QString approvedPath(const QString& name) {
    return QStringLiteral(CARD_DRILL_APPROVED_DIR "/%1.png").arg(name);
}

QString receivedDir() {
    return QStringLiteral(CARD_DRILL_RECEIVED_DIR);
}

// The shown image, faded, with every pixel that differs from the reference in pure magenta.
QImage differenceImage(const QImage& shown, const QImage& approved, long& differing) {
    QImage difference = shown.convertToFormat(QImage::Format_RGB32);
    differing = 0;
    for (int y = 0; y < difference.height(); ++y) {
        for (int x = 0; x < difference.width(); ++x) {
            const QRgb pixel = difference.pixel(x, y);
            const bool same =
                x < approved.width() && y < approved.height() && approved.pixel(x, y) == pixel;
            if (!same) {
                ++differing;
            }
            const int grey = 192 + qGray(pixel) / 4;
            difference.setPixel(x, y, same ? qRgb(grey, grey, grey) : qRgb(255, 0, 255));
        }
    }
    return difference;
}

} // namespace

QImage renderedImage(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

::testing::AssertionResult matchesApproved(const QImage& shown, const QString& name) {
    const QImage image = shown.convertToFormat(QImage::Format_RGB32);
    const QImage approved = QImage(approvedPath(name)).convertToFormat(QImage::Format_RGB32);
    long differing = 0;
    const QImage difference = differenceImage(image, approved, differing);
    if (!approved.isNull() && approved.size() == image.size() && differing == 0) {
        return ::testing::AssertionSuccess();
    }

    QDir().mkpath(receivedDir());
    const QString received = receivedDir() + "/" + name + ".png";
    const QString diff = receivedDir() + "/" + name + ".diff.png";
    image.save(received);
    difference.save(diff);
    auto failure = ::testing::AssertionFailure();
    if (approved.isNull()) {
        failure << "no approved image " << approvedPath(name).toStdString();
    } else if (approved.size() != image.size()) {
        failure << "size " << image.width() << "x" << image.height() << ", approved "
                << approved.width() << "x" << approved.height();
    } else {
        failure << differing << " pixels differ from " << approvedPath(name).toStdString();
    }
    return failure << "; shown: " << received.toStdString()
                   << ", difference: " << diff.toStdString()
                   << " (look at it, then scripts/approve " << name.toStdString() << ")";
}
