#include "desktop/windows/drill_window.h"
#include "testing/approval.h"
#include "testing/desktop_run.h"
#include "testing/drive.h"
#include "testing/scripted_draws.h"
#include "testing/set_time_of_day.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using desktop::DrillWindow;
using desktop::panel;

namespace {

class DrillWindowTest : public ::testing::Test {
  protected:
    void click(const char* name) { ::click(window, name); }
    QStringList texts(const char* name) { return panel(window, name).texts(); }

    ScriptedDraws draws;
    SetTimeOfDay time{36000.0}; // 10:00:00
    DesktopRun run{draws, time, DesktopRun::Timers::Running};
    DrillWindow& window = run.openDrill();
};

} // namespace

// The drill's layout as the learner is meant to see it: places, captions, font sizes in pixels
// (points × 4 / 3) and colours.
TEST_F(DrillWindowTest, WindowControlsAndKeypadAreWhereTheLayoutPutsThem) {
    EXPECT_EQ(window.windowTitle(), "Form1");
    EXPECT_EQ(window.size(), QSize(760, 506));
    EXPECT_EQ(renderedImage(window).pixelColor(5, 5),
              QColor(0xFFFFC0)); // the background, where no control lies
    const struct {
        const char* name;
        QRect place;
        const char* caption;
        int fontPixels;
        bool bold;
    } buttons[] = {
        {"Command18", {216, 8, 177, 33}, "基本問題スタート", 21, true},
        {"Command1", {408, 8, 185, 33}, "標準問題スタート", 21, true},
        {"Command3", {608, 8, 105, 33}, "終了", 21, true},
        {"Command5", {16, 272, 41, 41}, "＋", 27, false},
        {"Command6", {72, 272, 41, 41}, "－", 27, false},
        {"Command7", {128, 272, 41, 41}, "１", 27, false},
        {"Command8", {16, 328, 41, 41}, "2", 27, false},
        {"Command9", {72, 328, 41, 41}, "3", 27, false},
        {"Command10", {128, 328, 41, 41}, "4", 27, false},
        {"Command11", {16, 384, 41, 41}, "5", 27, false},
        {"Command12", {72, 384, 41, 41}, "6", 27, false},
        {"Command13", {128, 384, 41, 41}, "7", 27, false},
        {"Command14", {16, 440, 41, 41}, "8", 27, false},
        {"Command15", {72, 440, 41, 41}, "9", 27, false},
        {"Command16", {128, 440, 41, 41}, "0", 27, false},
        {"Command17", {184, 272, 121, 41}, "CLS（訂正）", 19, true},
        {"Command4", {184, 328, 121, 41}, "答え合わせ", 19, true},
        {"Command2", {184, 392, 121, 49}, "次の問題を表\n示する", 19, true},
        {"Command19", {376, 272, 129, 33}, "ヒント", 24, true},
    };
    for (const auto& b : buttons) {
        const auto& button = desktop::control<QPushButton>(window, b.name);
        EXPECT_EQ(button.geometry(), b.place) << b.name;
        EXPECT_EQ(button.text(), b.caption) << b.name;
        EXPECT_EQ(button.font().pixelSize(), b.fontPixels) << b.name;
        EXPECT_EQ(button.font().bold(), b.bold) << b.name;
    }
    const struct {
        const char* name;
        QRect place;
        const char* caption;
        int fontPixels;
        QColor text;
    } labels[] = {
        {"Label2", {16, 48, 65, 33}, "問題", 29, 0x0000C0},
        {"Label1", {16, 160, 81, 25}, "解答欄", 21, 0x800080},
        {"Label5", {144, 160, 113, 25}, "答えを判定", 21, 0x800080},
        {"Label4", {504, 168, 113, 25}, "経過時間", 27, 0xC000C0},
        {"Label3", {528, 224, 81, 25}, "正答数", 27, 0xC000C0},
    };
    for (const auto& l : labels) {
        const auto& label = desktop::control<QLabel>(window, l.name);
        EXPECT_EQ(label.geometry(), l.place) << l.name;
        EXPECT_EQ(label.text(), l.caption) << l.name;
        EXPECT_EQ(label.font().pixelSize(), l.fontPixels) << l.name;
        EXPECT_EQ(label.palette().color(QPalette::WindowText), l.text) << l.name;
        EXPECT_EQ(label.palette().color(QPalette::Window), QColor(0xFFFFC0)) << l.name;
    }
    using Border = desktop::Border;
    const struct {
        const char* name;
        QRect place;
        int fontPixels;
        QColor text;
        QColor back;
        Border border;
    } panels[] = {
        {"Picture6", {88, 48, 57, 33}, 29, 0x0000C0, 0xFFFFC0, Border::None},
        {"Picture2(0)", {48, 88, 121, 57}, 48, 0x000040, 0xFFFFFF, Border::None},
        {"Picture2(1)", {168, 88, 121, 57}, 48, 0x000040, 0xFFFFFF, Border::None},
        {"Picture2(2)", {288, 88, 121, 57}, 48, 0x000040, 0xFFFFFF, Border::None},
        {"Picture2(3)", {408, 88, 121, 57}, 48, 0x000040, 0xFFFFFF, Border::None},
        {"Picture2(4)", {528, 88, 121, 57}, 48, 0x000040, 0xFFFFFF, Border::None},
        {"Picture4", {8, 192, 121, 57}, 48, 0x000080, 0xFFFFFF, Border::Sunken},
        {"Picture5", {144, 192, 257, 57}, 24, 0x004000, 0xFFFFC0, Border::Sunken},
        {"Picture7", {616, 168, 129, 33}, 24, 0x008080, 0xFFFFFF, Border::Sunken},
        {"Picture8", {616, 216, 113, 41}, 32, 0x008080, 0xFFFFFF, Border::Sunken},
        // The hint cells and caption lie inside Frame1, placed from its top-left.
        {"Picture9", {16, 56, 73, 41}, 37, Qt::black, 0xFFFFC0, Border::None},
        {"Picture10", {88, 56, 73, 41}, 37, Qt::black, 0xFFFFC0, Border::None},
        {"Picture11", {160, 56, 73, 41}, 37, Qt::black, 0xFFFFC0, Border::None},
        {"Picture12", {232, 56, 73, 41}, 37, Qt::black, 0xFFFFC0, Border::None},
        {"Picture13", {304, 56, 73, 41}, 37, Qt::black, 0xFFFFC0, Border::None},
        {"Picture14", {32, 136, 321, 25}, 21, 0xFF00FF, 0xFFFFC0, Border::None},
    };
    for (const auto& p : panels) {
        const auto& shown = panel(window, p.name);
        EXPECT_EQ(shown.geometry(), p.place) << p.name;
        EXPECT_EQ(shown.font().pixelSize(), p.fontPixels) << p.name;
        EXPECT_EQ(shown.textColour(), p.text) << p.name;
        EXPECT_EQ(shown.background(), p.back) << p.name;
        EXPECT_EQ(shown.border(), p.border) << p.name;
    }
    EXPECT_EQ(desktop::control<QWidget>(window, "Frame1").geometry(), QRect(368, 304, 385, 185));
    EXPECT_EQ(panel(window, "Picture9").parentWidget()->objectName(), "Frame1");
    const auto& timer = desktop::control<QTimer>(window, "Timer1");
    EXPECT_EQ(timer.interval(), 1000);
    EXPECT_EQ(timer.timerType(), Qt::PreciseTimer); // never early: every second a whole one
    EXPECT_TRUE(timer.isActive());
}

TEST_F(DrillWindowTest, EveryKeypadKeyTypesTheCharacterItsCaptionShows) {
    for (int n = 5; n <= 16; ++n) {
        auto& key = desktop::control<QPushButton>(window, QString("Command%1").arg(n));
        click("Command17");
        QTest::mouseClick(&key, Qt::LeftButton);
        const QString shown = key.text().normalized(QString::NormalizationForm_KC);
        EXPECT_EQ(QString::fromStdString(run.values().kotae), shown) << "Command" << n;
        EXPECT_EQ(texts("Picture4"), QStringList{shown}) << "Command" << n;
    }
}

TEST_F(DrillWindowTest, OpensWithFocusOnNextProblemThenEndAndKeypadAfterTheCheckButton) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.focusWidget()->objectName(), "Command2");
    const QStringList expected{"Command3", "Command18", "Command1", "Command4", "Command5"};
    QWidget* at = window.focusWidget();
    for (const QString& name : expected) {
        at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus)) {
            at = at->nextInFocusChain();
        }
        EXPECT_EQ(at->objectName(), name);
    }
}

TEST_F(DrillWindowTest, EndButtonEndsTheWholeProgram) {
    QPointer<QWidget> drill = &window;
    QPointer<QWidget> menu = &run.menu();
    QPointer<QTimer> clock = &desktop::control<QTimer>(window, "Timer1");
    QTimer::singleShot(0, [this] { click("Command3"); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(drill.isNull() || !drill->isVisible());
    EXPECT_TRUE(menu.isNull() || !menu->isVisible());
    EXPECT_TRUE(clock.isNull() || !clock->isActive());
    EXPECT_EQ(run.face.window("Form1"), nullptr);
    EXPECT_EQ(run.face.window("初期メニュー"), nullptr);
}

TEST_F(DrillWindowTest, AVeryLongAnswerIsStillDrawnAndJudged) {
    for (int i = 0; i < 5000; ++i) {
        click("Command15");
    }
    click("Command4");
    EXPECT_EQ(texts("Picture4").size(), 1);
    EXPECT_EQ(texts("Picture5").value(0), "間違いです。");
    EXPECT_FALSE(panel(window, "Picture4").grab().isNull());
}
