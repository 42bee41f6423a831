// card-sheet FILE.png: draws the eleven card pictures side by side at their real size, for looking
// them over after a change (scripts/screenshot runs it).
#include "desktop/kit/card_pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        return 2;
    }
    constexpr int gap = 8;
    const int step = desktop::cardSize.width() + gap;
    QImage sheet(11 * step + gap, desktop::cardSize.height() + 2 * gap, QImage::Format_RGB32);
    sheet.fill(QColor(0xC0FFFF));
    QPainter painter(&sheet);
    for (int v = cards::Card::lowest; v <= cards::Card::highest; ++v) {
        desktop::paintCard(painter, cards::card(v), QPoint(gap + (v + 5) * step, gap),
                           QColor(0xC0FFFF));
    }
    painter.end();
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
