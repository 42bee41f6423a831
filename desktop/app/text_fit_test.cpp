// Every text the program prints or captions, in every form it can take, shows whole in the font
// the program actually picked: condensed at most to the floor, never cut.
#include "desktop/kit/caption_button.h"
#include "desktop/kit/fitted_text.h"
#include "desktop/kit/layout_table.h"
#include "desktop/kit/text_label.h"
#include "testing/desktop_run.h"
#include "testing/scripted_draws.h"
#include "testing/set_time_of_day.h"

#include <gtest/gtest.h>

using desktop::PicturePanel;

namespace {

// The texts one panel shows at once, printed from the top.
struct Form {
    const char* panel;
    QStringList lines;
};

QString digitIn(const char* pattern, int d) {
    return QString::fromUtf8(pattern).replace('d', QString::number(d));
}

void expectWhole(const QWidget& window, const Form& form) {
    auto& panel = desktop::panel(window, form.panel);
    // Printed into the core's panel itself, as the window's own handlers print into it.
    auto& printed = const_cast<panels::Panel&>(panel.model());
    printed.clear();
    for (const QString& line : form.lines) {
        printed.printLine(line.toStdString());
    }
    ASSERT_EQ(panel.lines().size(), static_cast<std::size_t>(form.lines.size())) << form.panel;
    for (const auto& line : panel.lines()) {
        EXPECT_TRUE(panel.showsWhole(line))
            << form.panel << " cuts \"" << line.text.toStdString() << "\" (needs stretch "
            << line.stretch << ", top " << line.top << " of " << panel.innerRect().height() << ")";
    }
}

void expectEveryCaptionWhole(const QWidget& window) {
    for (const auto* button : window.findChildren<desktop::CaptionButton*>()) {
        EXPECT_GE(button->captionStretch(), panels::narrowestStretch)
            << button->objectName().toStdString() << " cuts \"" << button->text().toStdString()
            << "\"";
    }
    for (const auto* label : window.findChildren<desktop::TextLabel*>()) {
        EXPECT_GE(label->textStretch(), panels::narrowestStretch)
            << label->objectName().toStdString() << " cuts \"" << label->text().toStdString()
            << "\"";
    }
}

// The ten written forms of a term, d standing for the digit.
const char* const termForms[] = {"+  d", "-  d",   "+(- d)", "-   d",  "-(- d)",
                                 "+  d", "-(+ d)", "-  d",   "+(+ d)", "+  d"};

class TextFitTest : public ::testing::Test {
  protected:
    ScriptedDraws draws;
    SetTimeOfDay time;
    DesktopRun run{draws, time};
};

} // namespace

TEST_F(TextFitTest, EveryTermFormWithEveryDigitFitsEveryTermPanel) {
    desktop::DrillWindow& window = run.openDrill();
    for (int j = 0; j < 5; ++j) {
        const QString name = QString("Picture2(%1)").arg(j);
        for (const char* form : termForms) {
            for (int d = 0; d <= 9; ++d) {
                expectWhole(window, {qPrintable(name), {digitIn(form, d)}});
            }
        }
    }
}

TEST_F(TextFitTest, VerdictsHintCountsAndClockFitTheirDrillPanels) {
    desktop::DrillWindow& window = run.openDrill();
    const Form forms[] = {
        {"Picture5", {"正解です", "次の問題に挑戦しよう！"}},
        {"Picture5", {"間違いです。", "再入力せよ（ヒント参照）。"}},
        {"Picture14", {"赤字、黒字を集めて合わせる"}},
        {"Picture6", {" 999 "}},
        {"Picture8", {" 999 "}},
        {"Picture7", {" 99分 59秒"}},
        {"Picture7", {" 0分 0秒"}},
        {"Picture4", {"-45"}},
        {"Picture4", {"+45"}},
    };
    for (const Form& form : forms) {
        expectWhole(window, form);
    }
    for (const char* cell : {"Picture9", "Picture10", "Picture11", "Picture12", "Picture13"}) {
        for (int d = 0; d <= 9; ++d) {
            expectWhole(window, {cell, {digitIn("+ d", d)}});
            expectWhole(window, {cell, {digitIn("-d", d)}});
        }
    }
    expectEveryCaptionWhole(window);
}

TEST_F(TextFitTest, DemonstrationValuesAndSumsFitTheMenuCells) {
    QWidget& menu = run.menu();
    for (int j = 0; j < 3; ++j) {
        const QString cell = QString("Picture6(%1)").arg(j);
        for (int d = 0; d <= 5; ++d) {
            expectWhole(menu, {qPrintable(cell), {digitIn("+ d", d)}});
            expectWhole(menu, {qPrintable(cell), {digitIn("-d", d)}});
        }
    }
    expectWhole(menu, {"Picture6(3)", {"＝"}});
    for (const char* sum : {" 15", "-15", " 0", "-8"}) {
        expectWhole(menu, {"Picture6(4)", {sum}});
    }
    expectEveryCaptionWhole(menu);
}

TEST_F(TextFitTest, EveryExampleFitsTheExplanationPanels) {
    desktop::ExplanationWindow& page = run.openPage();
    for (const char* expression :
         {"(＋３)＋(＋５)", "(＋３)＋(－５)", "(－３)＋(＋５)", "(－３)＋(－５)", "(＋３)－(＋５)",
          "(＋３)－(－５)", "(－３)－(＋５)", "(－３)－(－５)"}) {
        expectWhole(page, {"Picture1", {expression}});
    }
    const QStringList explanations[] = {
        {"＜説明＞", "　＋　の記号は省略できます。", "　＋（＋　は　＋と考えましょう。"},
        {"＜説明＞", "　＋　の記号は省略できます。", "　－（＋　は　－と考えましょう。"},
        {"＜説明＞", "　赤ﾄﾗﾝﾌﾟの５をひいてくることです。", "　つまり５だけ損することですから",
         "　次のように考えましょう。"},
        {"＜説明＞", "　赤ﾄﾗﾝﾌﾟの５をとられることです。", "　つまり５だけ得をすることですから",
         "　次のように考えましょう。"},
    };
    for (const QStringList& lines : explanations) {
        expectWhole(page, {"Picture2", lines});
    }
    for (const char* rewritten :
         {"＝　＋３　＋５", "＝　＋３　－５", "＝　－３　＋５", "＝　－３　－５"}) {
        expectWhole(page, {"Picture3", {rewritten}});
    }
    expectEveryCaptionWhole(page);
}
