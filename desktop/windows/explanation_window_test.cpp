#include "desktop/kit/card_pictures.h"
#include "desktop/kit/layout_table.h"
#include "desktop/windows/explanation_window.h"
#include "testing/approval.h"
#include "testing/desktop_run.h"
#include "testing/drive.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using desktop::ExplanationWindow;
using desktop::panel;

namespace {

// The example buttons' captions, as the layout gives them: "ー", the long-vowel mark, in the
// seventh where the others have the minus "－".
const struct {
    const char* button;
    const char* caption;
} expected[] = {
    {"Command1", "（正の数）＋（正の数）"}, {"Command2", "（正の数）＋（負の数）"},
    {"Command3", "（負の数）＋（正の数）"}, {"Command4", "（負の数）＋（負の数）"},
    {"Command5", "（正の数）－（正の数）"}, {"Command6", "（正の数）－（負の数）"},
    {"Command7", "（負の数）ー（正の数）"}, {"Command8", "（負の数）－（負の数）"},
};

} // namespace

TEST(ExplanationWindow, WindowAndControlsAreWhereTheLayoutPutsThem) {
    PageRun opened;
    ExplanationWindow& page = opened.page;
    EXPECT_EQ(page.windowTitle(), "計算説明ページ");
    EXPECT_EQ(page.size(), QSize(792, 537));
    EXPECT_EQ(renderedImage(page).pixelColor(5, 5),
              QColor(0xFFFFC0)); // the background, where no control lies
    EXPECT_EQ(desktop::control<QLabel>(page, "Label1").text(),
              "下ボタンをクリックして説明をみましょう");
    EXPECT_EQ(desktop::control<QPushButton>(page, "Command9").text(), "メニューページに戻る");
    const int xs[] = {48, 216, 384, 552};
    for (int i = 0; i < 8; ++i) {
        const auto& button = desktop::control<QPushButton>(page, expected[i].button);
        EXPECT_EQ(button.geometry(), QRect(xs[i % 4], i < 4 ? 80 : 120, 161, 33));
        EXPECT_EQ(button.text(), expected[i].caption);
    }
    EXPECT_EQ(panel(page, "Picture4").geometry(), QRect(80, 336, 105, 145));
    EXPECT_EQ(panel(page, "Picture5").geometry(), QRect(208, 336, 105, 145));
}

TEST(ExplanationWindow, OpensBlankWithFocusOnTheFirstExample) {
    PageRun opened;
    ExplanationWindow& page = opened.page;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(page.focusWidget()->objectName(), "Command1");
    for (const char* name : {"Picture1", "Picture2", "Picture3"}) {
        EXPECT_TRUE(panel(page, name).lines().empty()) << name;
    }
    EXPECT_EQ(panel(page, "Picture4").picture(), nullptr);
    EXPECT_EQ(panel(page, "Picture5").picture(), nullptr);
}

TEST(ExplanationWindow, ExplanationOfFourLinesFitsItsPanel) {
    PageRun opened;
    ExplanationWindow& page = opened.page;
    click(page, "Command8");
    const auto& lines = panel(page, "Picture2");
    EXPECT_LE(lines.lines().back().top + lines.lineHeight(), lines.innerRect().height());
}

TEST(ExplanationWindow, BackButtonClosesThePage) {
    PageRun opened;
    QPointer<ExplanationWindow> page = &opened.page;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    click(*page, "Command9");
    EXPECT_TRUE(page.isNull() || !page->isVisible());
    EXPECT_EQ(opened.run.face.window("説明ページ"), nullptr);
}

// Enter, like Space, presses the focused button; held down, it presses once.
TEST(ExplanationWindow, EnterPressesTheFocusedButton) {
    PageRun opened;
    ExplanationWindow& window = opened.page;
    QApplication::setActiveWindow(&window);
    QWidget& second = *window.findChild<QWidget*>(QStringLiteral("Command2"));
    second.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&second, Qt::Key_Return);
    QTRY_COMPARE(panel(window, "Picture1").texts(), QStringList{"(＋３)＋(－５)"});
    window.findChild<QWidget*>(QStringLiteral("Command1"))->setFocus(Qt::TabFocusReason);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &held);
    QTest::qWait(300);
    EXPECT_EQ(panel(window, "Picture1").texts(), QStringList{"(＋３)＋(－５)"});
}
