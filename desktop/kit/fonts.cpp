#include "desktop/kit/fonts.h"

#include <QStringList>

namespace desktop {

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

QFont layoutFont(layout::Font font) {
    QFont qtFont;
    qtFont.setFamilies(japaneseGothicFamilies());
    qtFont.setStyleHint(QFont::SansSerif);
    qtFont.setPixelSize(font.pixels());
    qtFont.setBold(font.bold);
    return qtFont;
}

} // namespace desktop
