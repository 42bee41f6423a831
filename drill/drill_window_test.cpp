#include "drill_layout.h"
#include "drill_window.h"
#include "scripted_draws.h"
#include "set_time_of_day.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using display::panel;
using drill::DrillWindow;

namespace {

const QColor lightBlue(0x0000FF);
const QColor lightRed(0xFF0000);
const QColor black(Qt::black);

class DrillWindowTest : public ::testing::Test {
  protected:
    void click(const char* name) {
        QTest::mouseClick(&display::control<QPushButton>(window, name), Qt::LeftButton);
    }
    void type(const char* keys) {
        for (const char* key = keys; *key; ++key) {
            for (const auto& k : drill::keypad) {
                if (k.appends[0] == *key) {
                    click(k.name);
                }
            }
        }
    }
    // Scripts a basic problem of the two terms (magnitude, selector).
    void scriptBasic(int d1, int s1, int d2, int s2) {
        for (int d : {d1, d2, 0, 0, 0}) {
            draws.addIndex(d, 10);
        }
        draws.addIndex(s1, 10);
        draws.addIndex(s2, 10);
    }
    QStringList texts(const char* name) { return panel(window, name).texts(); }
    QColor colourOfLine(const char* name, int line) {
        return panel(window, name).lines().at(line).colour;
    }

    ScriptedDraws draws;
    SetTimeOfDay time{36000.0}; // 10:00:00
    DrillWindow window{draws, time};
};

} // namespace

TEST_F(DrillWindowTest, WindowControlsAndKeypadAreWhereTheLayoutPutsThem) {
    EXPECT_EQ(window.windowTitle(), "Form1");
    EXPECT_EQ(window.size(), QSize(760, 506));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0xFFFFC0));
    for (const auto& row : drill::drillControls) {
        EXPECT_EQ(display::control<QWidget>(window, row.name).geometry(), row.place) << row.name;
    }
    const struct {
        const char* name;
        QPoint at;
        const char* caption;
    } keys[] = {{"Command5", {16, 272}, "＋"},  {"Command6", {72, 272}, "－"},
                {"Command7", {128, 272}, "１"}, {"Command8", {16, 328}, "2"},
                {"Command9", {72, 328}, "3"},   {"Command10", {128, 328}, "4"},
                {"Command11", {16, 384}, "5"},  {"Command12", {72, 384}, "6"},
                {"Command13", {128, 384}, "7"}, {"Command14", {16, 440}, "8"},
                {"Command15", {72, 440}, "9"},  {"Command16", {128, 440}, "0"}};
    for (const auto& key : keys) {
        const auto& button = display::control<QPushButton>(window, key.name);
        EXPECT_EQ(button.geometry(), QRect(key.at, QSize(41, 41))) << key.name;
        EXPECT_EQ(button.text(), key.caption) << key.name;
    }
    EXPECT_EQ(display::control<QPushButton>(window, "Command17").text(), "CLS（訂正）");
    EXPECT_EQ(panel(window, "Picture9").parentWidget()->objectName(), "Frame1");
    const auto& timer = display::control<QTimer>(window, "Timer1");
    EXPECT_EQ(timer.interval(), 1000);
    EXPECT_TRUE(timer.isActive());
}

TEST_F(DrillWindowTest, OpensWithFocusOnNextProblemThenEndAndKeypadAfterTheCheckButton) {
    window.show();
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

TEST_F(DrillWindowTest, NewWindowHasAllValuesAtZeroAndShowsNothing) {
    const auto& v = window.values();
    EXPECT_EQ(v.kotae, "");
    EXPECT_EQ(v.seikai, 0);
    EXPECT_EQ(v.kaishi, 0.0f);
    EXPECT_EQ(v.keisoku, 0);
    EXPECT_EQ(v.shurui, 0);
    EXPECT_EQ(v.bango, 0);
    EXPECT_EQ(v.seitosu, 0);
    EXPECT_EQ(v.kousu, 0);
    for (auto term : v.kou) {
        EXPECT_EQ(term, 0);
    }
    window.clockTick();
    for (const char* name : {"Picture6", "Picture7", "Picture8", "Picture4", "Picture5"}) {
        EXPECT_TRUE(texts(name).isEmpty()) << name;
    }
}

TEST_F(DrillWindowTest, BasicStartShowsProblemOneCountZeroAndTwoTerms) {
    scriptBasic(3, 7, 5, 5); // -(- 3) and +(- 5)
    click("Command18");
    EXPECT_EQ(draws.taken(), 7);
    EXPECT_EQ(texts("Picture6"), QStringList{" 1 "});
    EXPECT_EQ(texts("Picture8"), QStringList{" 0 "});
    EXPECT_EQ(texts("Picture2(0)"), QStringList{"-(- 3)"});
    EXPECT_EQ(texts("Picture2(1)"), QStringList{"+(- 5)"});
    for (const char* name : {"Picture2(2)", "Picture2(3)", "Picture2(4)"}) {
        EXPECT_EQ(texts(name), QStringList{""}) << name;
    }
    const auto& v = window.values();
    EXPECT_EQ(v.shurui, 2);
    EXPECT_EQ(v.keisoku, 1);
    EXPECT_EQ(v.kaishi, 36000.0f);
    EXPECT_EQ(v.kousu, 2);
    EXPECT_EQ(v.kou[1], 3);
    EXPECT_EQ(v.kou[2], -5);
    EXPECT_EQ(v.seikai, -2);
}

TEST_F(DrillWindowTest, TypingAWrongAndThenARightAnswer) {
    scriptBasic(3, 1, 7, 2); // +  3 and +  7: 10
    click("Command18");
    type("1");
    EXPECT_EQ(texts("Picture4"), QStringList{"1"});
    click("Command4");
    EXPECT_EQ(texts("Picture5"), QStringList({"間違いです。", "再入力せよ（ヒント参照）。"}));
    EXPECT_EQ(colourOfLine("Picture5", 0), lightRed);
    EXPECT_EQ(colourOfLine("Picture5", 1), lightRed);
    EXPECT_EQ(texts("Picture8"), QStringList{" 0 "});
    EXPECT_EQ(window.values().kotae, "1"); // a check leaves the answer for more typing

    type("0");
    EXPECT_EQ(texts("Picture5").size(), 2); // the keys leave the verdict standing
    EXPECT_EQ(texts("Picture4"), QStringList{"10"});
    click("Command4");
    EXPECT_EQ(texts("Picture5"), QStringList({"正解です", "次の問題に挑戦しよう！"}));
    EXPECT_EQ(colourOfLine("Picture5", 0), lightBlue);
    EXPECT_EQ(colourOfLine("Picture5", 1), lightBlue);
    EXPECT_EQ(texts("Picture8"), QStringList{" 1 "});
}

TEST_F(DrillWindowTest, FirstRowKeysAppendPlainCharacters) {
    type("+-1");
    EXPECT_EQ(window.values().kotae, "+-1");
    EXPECT_EQ(texts("Picture4"), QStringList{"+-1"});
}

TEST_F(DrillWindowTest, CorrectionEmptiesAnswerAndVerdict) {
    scriptBasic(1, 1, 1, 1);
    click("Command18");
    type("9");
    click("Command4");
    click("Command17");
    EXPECT_EQ(window.values().kotae, "");
    EXPECT_TRUE(texts("Picture4").isEmpty());
    EXPECT_TRUE(texts("Picture5").isEmpty());
    type("2");
    click("Command4");
    EXPECT_EQ(texts("Picture8"), QStringList{" 1 "});
}

TEST_F(DrillWindowTest, AnswersAreReadFromTheirLeadingNumber) {
    scriptBasic(2, 1, 3, 1); // 5
    click("Command18");
    const struct {
        const char* typed;
        bool right;
    } cases[] = {{"+5", true},   {"5", true},       {"5-2", true},
                 {"--5", false}, {"000005", true},  {"", false},
                 {"-5", false},  {"555555", false}, {"5555555555555555555555", false}};
    int rights = 0;
    for (const auto& c : cases) {
        click("Command17");
        type(c.typed);
        click("Command4");
        rights += c.right;
        EXPECT_EQ(texts("Picture5").value(0), c.right ? "正解です" : "間違いです。") << c.typed;
        EXPECT_EQ(window.values().seitosu, rights) << c.typed;
    }
}

TEST_F(DrillWindowTest, CheckBeforeAnyProblemComparesWithZero) {
    click("Command4");
    EXPECT_EQ(texts("Picture5").value(0), "正解です");
    EXPECT_EQ(texts("Picture8"), QStringList{" 1 "});
}

TEST_F(DrillWindowTest, EveryRightCheckCounts) {
    click("Command4");
    click("Command4");
    click("Command4");
    EXPECT_EQ(window.values().seitosu, 3);
    EXPECT_EQ(texts("Picture8"), QStringList{" 3 "});
}

TEST_F(DrillWindowTest, AnswerGrowsWithoutLimitAndIsJudgedWrong) {
    for (int i = 0; i < 5000; ++i) {
        click("Command15");
    }
    EXPECT_EQ(window.values().kotae, std::string(5000, '9'));
    EXPECT_EQ(texts("Picture4").size(), 1);
    click("Command4");
    EXPECT_EQ(texts("Picture5").value(0), "間違いです。");
    EXPECT_FALSE(panel(window, "Picture4").grab().isNull());
}

TEST_F(DrillWindowTest, HintShowsEachTermAsARedOrBlackSignedNumber) {
    for (int d : {4, 4, 0, 7, 2}) {
        draws.addIndex(d, 10);
    }
    draws.addIndex(5, 7); // five terms
    for (int s : {7, 5, 8, 3, 0}) {
        draws.addIndex(s, 10); // -(- 4), +(- 4), +  0, -  7, +(+ 2)
    }
    click("Command1");
    ASSERT_EQ(window.values().kousu, 5);
    click("Command19");
    const struct {
        const char* cell;
        const char* text;
        QColor colour;
    } cells[] = {{"Picture9", "+ 4", black},
                 {"Picture10", "-4", lightRed},
                 {"Picture11", "+ 0", black},
                 {"Picture12", "-7", lightRed},
                 {"Picture13", "+ 2", black}};
    for (const auto& c : cells) {
        EXPECT_EQ(texts(c.cell), QStringList{c.text}) << c.cell;
        EXPECT_EQ(colourOfLine(c.cell, 0), c.colour) << c.cell;
    }
    EXPECT_EQ(texts("Picture14"), QStringList{"赤字、黒字を集めて合わせる"});
    EXPECT_EQ(colourOfLine("Picture14", 0), QColor(0xFF00FF));
}

TEST_F(DrillWindowTest, HintShowsOnlyTheTermsTheProblemHas) {
    for (int d : {1, 2, 3, 4, 5}) {
        draws.addIndex(d, 10);
    }
    draws.addIndex(3, 7); // three terms
    for (int s : {1, 1, 3}) {
        draws.addIndex(s, 10);
    }
    click("Command1");
    click("Command19");
    EXPECT_EQ(texts("Picture11"), QStringList{"-3"});
    EXPECT_TRUE(texts("Picture12").isEmpty());
    EXPECT_TRUE(texts("Picture13").isEmpty());
}

TEST_F(DrillWindowTest, HintBeforeAnyProblemAndPressedTwice) {
    click("Command19");
    EXPECT_EQ(texts("Picture9"), QStringList{"+ 0"});
    EXPECT_EQ(texts("Picture10"), QStringList{"+ 0"});
    EXPECT_TRUE(texts("Picture11").isEmpty());
    click("Command19");
    EXPECT_EQ(texts("Picture9"), QStringList{"+ 0"}); // the cells are cleared first
    const auto& caption = panel(window, "Picture14");
    ASSERT_EQ(caption.lines().size(), 2u);
    EXPECT_EQ(caption.lines()[1].top, caption.lineHeight());
    EXPECT_GE(caption.lines()[1].top, caption.innerRect().height() - 3); // only its top shows
}

TEST_F(DrillWindowTest, StartKeepsTheHintCaptionAndTheClockButNextClearsTheCaption) {
    click("Command19");
    scriptBasic(1, 1, 1, 1);
    click("Command18");
    window.clockTick();
    EXPECT_EQ(texts("Picture14").size(), 1);
    EXPECT_TRUE(texts("Picture9").isEmpty()); // the cells are cleared by a start
    scriptBasic(1, 1, 1, 1);
    click("Command18");
    EXPECT_EQ(texts("Picture14").size(), 1);
    EXPECT_EQ(texts("Picture7"), QStringList{" 0分 0秒"});

    click("Command4");
    draws.add(0.0); // the next problem's choices: all zero
    for (int i = 0; i < 7; ++i) {
        draws.add(0.0);
    }
    click("Command2");
    EXPECT_TRUE(texts("Picture14").isEmpty());
    EXPECT_EQ(texts("Picture7"), QStringList{" 0分 0秒"});
    EXPECT_EQ(texts("Picture8"), QStringList{" 0 "}); // the wrong check left the count
    EXPECT_TRUE(texts("Picture5").isEmpty());
    EXPECT_EQ(texts("Picture6"), QStringList{" 2 "});
}

TEST_F(DrillWindowTest, NextProblemBeforeAnyStartUsesTheStandardTermCountAndNoClock) {
    for (int i = 0; i < 5; ++i) {
        draws.addIndex(1, 10);
    }
    draws.addIndex(4, 7); // four terms: the term-count draw is taken before any start
    for (int i = 0; i < 4; ++i) {
        draws.addIndex(1, 10);
    }
    click("Command2");
    EXPECT_EQ(draws.taken(), 10);
    EXPECT_EQ(window.values().kousu, 4);
    EXPECT_EQ(texts("Picture6"), QStringList{" 1 "});
    EXPECT_TRUE(texts("Picture8").isEmpty());
    time.now += 5;
    window.clockTick();
    EXPECT_TRUE(texts("Picture7").isEmpty());
}

TEST_F(DrillWindowTest, SecondStartResetsTheCountAndTheClock) {
    scriptBasic(0, 1, 0, 1);
    click("Command18");
    click("Command4");
    EXPECT_EQ(window.values().seitosu, 1);
    time.now += 30;
    window.clockTick();
    EXPECT_EQ(texts("Picture7"), QStringList{" 0分 30秒"});

    draws.addIndex(0, 7);
    for (int i = 0; i < 7; ++i) {
        draws.addIndex(1, 10);
    }
    click("Command1");
    EXPECT_EQ(window.values().seitosu, 0);
    EXPECT_EQ(texts("Picture8"), QStringList{" 0 "});
    EXPECT_EQ(texts("Picture6"), QStringList{" 1 "});
    time.now += 1;
    window.clockTick();
    EXPECT_EQ(texts("Picture7"), QStringList{" 0分 1秒"});
}

TEST_F(DrillWindowTest, ClockShowsMinutesAndSecondsFromTheStart) {
    time.now = 86390.0; // 23:59:50
    scriptBasic(1, 1, 1, 1);
    click("Command18");
    const struct {
        double now;
        const char* shown;
    } ticks[] = {{86390.0 + 9.9, " 0分 9秒"}, {86399.0, " 0分 9秒"},   {10.0, " 0分 20秒"},
                 {69.9, " 1分 19秒"},         {70.0, " 1分 20秒"},     {32767.0 - 10, " 546分 7秒"},
                 {32767.0 - 9, " 546分 8秒"}, {40000.0, " 666分 50秒"}};
    for (const auto& tick : ticks) {
        time.now = tick.now;
        window.clockTick();
        EXPECT_EQ(texts("Picture7"), QStringList{tick.shown}) << tick.now;
    }
}

TEST_F(DrillWindowTest, ClockAtFiftyNineAndAHalfAndAtSixtySeconds) {
    scriptBasic(1, 1, 1, 1);
    click("Command18");
    time.now = 36059.9;
    window.clockTick();
    EXPECT_EQ(texts("Picture7"), QStringList{" 0分 59秒"});
    time.now = 36060.0;
    window.clockTick();
    EXPECT_EQ(texts("Picture7"), QStringList{" 1分 0秒"});
}

TEST(DrillCounts, StopAtTheLargestSixteenBitValue) {
    EXPECT_EQ(drill::countUp(0), 1);
    EXPECT_EQ(drill::countUp(32766), 32767);
    EXPECT_EQ(drill::countUp(32767), 32767);
}

TEST_F(DrillWindowTest, EndButtonEndsTheWholeProgram) {
    QWidget menu;
    menu.show();
    window.show();
    QTimer::singleShot(0, [this] { click("Command3"); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(display::control<QTimer>(window, "Timer1").isActive());
}
