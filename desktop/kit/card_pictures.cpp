#include "desktop/kit/card_pictures.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <map>
#include <tuple>

namespace desktop {

QString cardResource(const cards::Card& card) {
    return QStringLiteral(":/cards/%1.svg").arg(QString::fromStdString(card.pictureName()));
}

void paintCard(QPainter& painter, const cards::Card& card, QPoint topLeft, const QColor& background,
               QSize visible) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Kept in the pixel format of the image the painter finally writes to, so that showing a
    // face is a plain copy.
    const QPaintDevice* target =
        painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const QImage::Format format = target && target->devType() == QInternal::Image
                                      ? static_cast<const QImage*>(target)->format()
                                      : QImage::Format_RGB32;
    using Key = std::tuple<int, qreal, QRgb, QImage::Format>;
    // A few entries at most: eleven faces on two backgrounds at the screens' pixel ratios.
    static std::map<Key, QImage> rendered;
    const Key key{card.value(), ratio, background.rgba(), format};
    auto found = rendered.find(key);
    if (found == rendered.end()) {
        QImage face(cardSize * ratio, format);
        face.setDevicePixelRatio(ratio);
        face.fill(background);
        QPainter picturePainter(&face);
        picturePainter.setRenderHints(painter.renderHints());
        QSvgRenderer(cardResource(card)).render(&picturePainter, QRectF(QPointF(0, 0), cardSize));
        found = rendered.emplace(key, face).first;
    }
    const QSize shown = visible.boundedTo(cardSize);
    painter.drawImage(QRect(topLeft, shown), found->second, QRect(QPoint(0, 0), shown * ratio));
}

} // namespace desktop
