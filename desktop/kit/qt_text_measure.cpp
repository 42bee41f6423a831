#include "desktop/kit/qt_text_measure.h"

#include "desktop/kit/fonts.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

namespace desktop {

namespace {
// A control without a font of its own in a window without one prints in the application's font.
QFont qtFont(const layout::Font& font) {
    return font.points > 0 ? layoutFont(font) : QFont();
}
} // namespace

double QtTextMeasure::inkRight(const layout::Font& font, std::string_view text) const {
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return QFontMetricsF(qtFont(font)).tightBoundingRect(line).right();
}

int QtTextMeasure::lineHeight(const layout::Font& font) const {
    return QFontMetrics(qtFont(font)).height();
}

} // namespace desktop
