/*
 * Tests the layout font against a sample of the captions' characters. Where one is missing it is
 * reported in two ways: as text through tellUser during the check, and in a message box once there
 * is a window to hold it.
 */
#include "desktop/app/japanese_font.h"

#include "desktop/app/start_up.h"
#include "desktop/kit/fonts.h"

#include <QFontMetrics>
#include <QMessageBox>

namespace app {

bool checkJapaneseFont() {
    const QFontMetrics metrics(desktop::layoutFont(15.75));
    for (const char32_t c : U"トランプを用いてミ練習問題説明終了正解") {
        // The literal's closing zero is part of the array the loop walks, and it needs no glyph.
        if (c != 0 && !metrics.inFontUcs4(c)) {
            tellUser(
                QStringLiteral("no Japanese font: every caption would show as empty boxes; install "
                               "the font IPAPGothic (Debian package fonts-ipafont-gothic) or "
                               "another Japanese Gothic face"));
            return false;
        }
    }
    return true;
}

void showMissingFont(QWidget& window) {
    auto* box = new QMessageBox(
        QMessageBox::Warning, QStringLiteral("card-drill: no Japanese font"),
        QStringLiteral("No Japanese font is installed, so the captions show as empty boxes.\n"
                       "Install the font IPAPGothic (Debian package fonts-ipafont-gothic) or "
                       "another Japanese Gothic face, then start card-drill again.\n\n"
                       "Nihongo no fonto ga arimasen. fonts-ipafont-gothic o insutoru shite "
                       "kudasai."),
        QMessageBox::Ok, &window);
    // open() returns without waiting, so the box has to delete itself when it is closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace app
