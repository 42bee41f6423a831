#include "desktop/kit/card_pictures.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <map>
#include <tuple>

namespace desktop {

QString cardResource(const cards::Card& card) {
    return QStringLiteral(":/cards/%1.svg").arg(QString::fromStdString(card.faceName()));
}

void paintCard(QPainter& painter, const cards::Card& card, QPoint topLeft,
               const QColor& background) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    using Key = std::tuple<int, qreal, QRgb>;
    // A few entries at most: eleven faces on two backgrounds at the screens' pixel ratios.
    static std::map<Key, QImage> rendered;
    const Key key{card.value(), ratio, background.rgba()};
    auto found = rendered.find(key);
    if (found == rendered.end()) {
        // The format windows paint in, so the face blends as if drawn straight onto them.
        QImage face(cardSize * ratio, QImage::Format_RGB32);
        face.setDevicePixelRatio(ratio);
        face.fill(background);
        QPainter facePainter(&face);
        facePainter.setRenderHints(painter.renderHints());
        QSvgRenderer(cardResource(card)).render(&facePainter, QRectF(QPointF(0, 0), cardSize));
        found = rendered.emplace(key, face).first;
    }
    painter.drawImage(topLeft, found->second);
}

} // namespace desktop
