#include "display/card_pictures.h"
#include "display/layout_table.h"
#include "explanation/explanation_page.h"
#include "testing/approval.h"
#include "testing/drive.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using display::card;
using display::panel;
using explanation::ExplanationPage;

namespace {

const QStringList plusDropped{"＜説明＞", "　＋　の記号は省略できます。",
                              "　＋（＋　は　＋と考えましょう。"};
const QStringList minusOfPlus{"＜説明＞", "　＋　の記号は省略できます。",
                              "　－（＋　は　－と考えましょう。"};
const QStringList redAdded{"＜説明＞", "　赤ﾄﾗﾝﾌﾟの５をひいてくることです。",
                           "　つまり５だけ損することですから", "　次のように考えましょう。"};
const QStringList redTaken{"＜説明＞", "　赤ﾄﾗﾝﾌﾟの５をとられることです。",
                           "　つまり５だけ得をすることですから", "　次のように考えましょう。"};

struct ExpectedExample {
    const char* button;
    const char* caption;
    const char* expression;
    const QStringList& lines;
    const char* rewritten;
    int left;
    int right;
};

const ExpectedExample expected[] = {
    {"Command1", "（正の数）＋（正の数）", "(＋３)＋(＋５)", plusDropped, "＝　＋３　＋５", 3, 5},
    {"Command2", "（正の数）＋（負の数）", "(＋３)＋(－５)", redAdded, "＝　＋３　－５", 3, -5},
    {"Command3", "（負の数）＋（正の数）", "(－３)＋(＋５)", plusDropped, "＝　－３　＋５", -3, 5},
    {"Command4", "（負の数）＋（負の数）", "(－３)＋(－５)", redAdded, "＝　－３　－５", -3, -5},
    {"Command5", "（正の数）－（正の数）", "(＋３)－(＋５)", minusOfPlus, "＝　＋３　－５", 3, -5},
    {"Command6", "（正の数）－（負の数）", "(＋３)－(－５)", redTaken, "＝　＋３　＋５", 3, 5},
    {"Command7", "（負の数）ー（正の数）", "(－３)－(＋５)", minusOfPlus, "＝　－３　－５", -3, -5},
    {"Command8", "（負の数）－（負の数）", "(－３)－(－５)", redTaken, "＝　－３　＋５", -3, 5},
};

} // namespace

TEST(ExplanationPage, WindowAndControlsAreWhereTheLayoutPutsThem) {
    ExplanationPage page;
    EXPECT_EQ(page.windowTitle(), "計算説明ページ");
    EXPECT_EQ(page.size(), QSize(792, 537));
    EXPECT_EQ(renderedImage(page).pixelColor(5, 5),
              QColor(0xFFFFC0)); // the background, where no control lies
    EXPECT_EQ(display::control<QLabel>(page, "Label1").text(),
              "下ボタンをクリックして説明をみましょう");
    EXPECT_EQ(display::control<QPushButton>(page, "Command9").text(), "メニューページに戻る");
    const int xs[] = {48, 216, 384, 552};
    for (int i = 0; i < 8; ++i) {
        const auto& button = display::control<QPushButton>(page, expected[i].button);
        EXPECT_EQ(button.geometry(), QRect(xs[i % 4], i < 4 ? 80 : 120, 161, 33));
        EXPECT_EQ(button.text(), expected[i].caption);
    }
    EXPECT_EQ(panel(page, "Picture4").geometry(), QRect(80, 336, 105, 145));
    EXPECT_EQ(panel(page, "Picture5").geometry(), QRect(208, 336, 105, 145));
}

TEST(ExplanationPage, OpensBlankWithFocusOnTheFirstExample) {
    ExplanationPage page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(page.focusWidget()->objectName(), "Command1");
    for (const char* name : {"Picture1", "Picture2", "Picture3"}) {
        EXPECT_TRUE(panel(page, name).lines().empty()) << name;
    }
    EXPECT_EQ(panel(page, "Picture4").picture(), nullptr);
    EXPECT_EQ(panel(page, "Picture5").picture(), nullptr);
}

TEST(ExplanationPage, EachExampleShowsItsTextsAndCardsAndReplacesThePrevious) {
    ExplanationPage page;
    for (const auto& example : expected) {
        click(page, example.button);
        EXPECT_EQ(panel(page, "Picture1").texts(), QStringList{example.expression})
            << example.button;
        EXPECT_EQ(panel(page, "Picture2").texts(), example.lines) << example.button;
        EXPECT_EQ(panel(page, "Picture3").texts(), QStringList{example.rewritten})
            << example.button;
        EXPECT_EQ(panel(page, "Picture4").picture(), &card(example.left)) << example.button;
        EXPECT_EQ(panel(page, "Picture5").picture(), &card(example.right)) << example.button;
    }
}

TEST(ExplanationPage, SameExampleTwiceDoesNotDoubleTheLines) {
    ExplanationPage page;
    click(page, "Command2");
    click(page, "Command2");
    EXPECT_EQ(panel(page, "Picture1").texts().size(), 1);
    EXPECT_EQ(panel(page, "Picture2").texts(), redAdded);
    EXPECT_EQ(panel(page, "Picture2").lines().back().top, 3 * panel(page, "Picture2").lineHeight());
}

TEST(ExplanationPage, ExplanationOfFourLinesFitsItsPanel) {
    ExplanationPage page;
    click(page, "Command8");
    const auto& lines = panel(page, "Picture2");
    EXPECT_LE(lines.lines().back().top + lines.lineHeight(), lines.innerRect().height());
}

TEST(ExplanationPage, BackButtonClosesThePage) {
    ExplanationPage page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    click(page, "Command9");
    EXPECT_FALSE(page.isVisible());
}
