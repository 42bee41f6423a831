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
    // Keyed by what the drawn font is made of, its whole pixels: a number of points would be
    // written out through printf's floating-point path on every look-up.
    std::string key =
        std::to_string(font.points > 0 ? font.pixels() : 0) + (font.bold ? "b|" : "|");
    key += text;
    if (const auto found = inkRights_.find(key); found != inkRights_.end()) {
        return found->second;
    }
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const double right = QFontMetricsF(qtFont(font)).tightBoundingRect(line).right();
    if (inkRights_.size() >= remembered) {
        inkRights_.clear();
    }
    inkRights_.emplace(std::move(key), right);
    return right;
}

double QtTextMeasure::advance(const layout::Font& font, std::string_view text) const {
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return QFontMetricsF(qtFont(font)).horizontalAdvance(line);
}

int QtTextMeasure::lineHeight(const layout::Font& font) const {
    return QFontMetrics(qtFont(font)).height();
}

} // namespace desktop
