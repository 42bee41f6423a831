/*
 * Builds the layouts' fonts from one ordered list of families and a size in points, which is
 * turned into whole pixels.
 */
#include "display/fonts.h"

#include <QStringList>
#include <cmath>

namespace display {

const QStringList& japaneseGothicFamilies() {
    static const QStringList families{
        QStringLiteral("ＭＳ Ｐゴシック"),
        QStringLiteral("MS PGothic"),
        QStringLiteral("IPAPGothic"),
        QStringLiteral("IPAexGothic"),
        QStringLiteral("VL PGothic"),
        QStringLiteral("TakaoPGothic"),
        QStringLiteral("Noto Sans CJK JP"),
        QStringLiteral("Source Han Sans JP"),
        QStringLiteral("Hiragino Kaku Gothic ProN"),
        QStringLiteral("Yu Gothic UI"),
        QStringLiteral("Meiryo UI"),
        QStringLiteral("IPAGothic"),
    };
    return families;
}

QFont layoutFont(double points, bool bold) {
    QFont font;
    font.setFamilies(japaneseGothicFamilies());
    font.setStyleHint(QFont::SansSerif);
    // Rounded to the nearest whole pixel, since setPixelSize takes an int: 36 points give 48, and
    // 10 points give 13.33, so 13. The size must come out above zero.
    font.setPixelSize(static_cast<int>(std::lround(points * 4.0 / 3.0)));
    font.setBold(bold);
    return font;
}

} // namespace display
