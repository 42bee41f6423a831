/*
 * Drives the drill window through its real buttons and reads back panel texts, colours and
 * values(). Random draws and the time of day are scripted, and the draws must be queued before the
 * click that presents a problem, which takes them at once. A basic problem takes seven draws: five
 * magnitudes and two selectors. A standard one takes five magnitudes, the term count, then one
 * selector for each term. The clock tests call clockTick themselves after moving the time, so they
 * do not wait for the timer.
 */
#include "drill/drill_window.h"
#include "testing/approval.h"
#include "testing/drive.h"
#include "testing/scripted_draws.h"
#include "testing/set_time_of_day.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using display::panel;
using drill::DrillWindow;

namespace {

// Written out here and not taken from display::colours, so that a changed colour there makes the
// tests fail.
const QColor lightBlue(0x0000FF);
const QColor lightRed(0xFF0000);
const QColor black(Qt::black);

// The keypad button whose caption, as the learner reads it, is that character ("＋" reads "+").
QPushButton& keyShowing(const QWidget& window, QChar character) {
    // Command5 to Command16 are the twelve keypad keys: plus, minus and the ten digits.
    for (int n = 5; n <= 16; ++n) {
        auto& key = display::control<QPushButton>(window, QString("Command%1").arg(n));
        // NFKC folds full-width forms into plain ones, so the caption "１" matches the character
        // "1".
        if (key.text().normalized(QString::NormalizationForm_KC) == character) {
            return key;
        }
    }
    // ADD_FAILURE marks the test as failed but lets it run on, and the function must still return
    // a reference to some button.
    ADD_FAILURE() << "no key shows " << QString(character).toStdString();
    return display::control<QPushButton>(window, "Command5");
}

// GoogleTest builds a new fixture for each test, so each one begins with a window that has never
// been started and an empty script of draws.
class DrillWindowTest : public ::testing::Test {
  protected:
    // The leading :: is needed: inside the class the plain name finds this member, which hides the
    // free function with two parameters.
    void click(const char* name) { ::click(window, name); }
    // Types on the keypad, pressing the keys whose captions show these characters.
    void type(const char* keys) {
        // Goes through the string byte by byte, so it takes only ASCII characters; the full-width
        // captions are matched in keyShowing.
        for (const char* key = keys; *key; ++key) {
            QTest::mouseClick(&keyShowing(window, QChar(*key)), Qt::LeftButton);
        }
    }
    // Scripts a basic problem of the two terms (magnitude, selector).
    void scriptBasic(int d1, int s1, int d2, int s2) {
        // Five magnitudes are drawn even for two terms, so three zeros fill the places of the
        // unused ones. Leaving them out would make the selectors be read as magnitudes.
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

    // draws and time are declared before window because it keeps references to both: they are
    // built first and destroyed last.
    ScriptedDraws draws;
    SetTimeOfDay time{36000.0}; // 10:00:00
    DrillWindow window{draws, time};
};

} // namespace

// The drill's layout as the learner is meant to see it: places, captions, font sizes in pixels
// (points × 4 / 3) and colours.
TEST_F(DrillWindowTest, WindowControlsAndKeypadAreWhereTheLayoutPutsThem) {
    EXPECT_EQ(window.windowTitle(), "Form1");
    EXPECT_EQ(window.size(), QSize(760, 506));
    // Looks at a pixel of the drawn window, so the background has to be painted and not merely
    // set.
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
        {"Command2", {184, 392, 121, 49}, "次の問題を表示する", 19, true},
        {"Command19", {376, 272, 129, 33}, "ヒント", 24, true},
    };
    // The name streamed after each check tells which row failed, since all rows share the same
    // lines.
    for (const auto& b : buttons) {
        const auto& button = display::control<QPushButton>(window, b.name);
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
        const auto& label = display::control<QLabel>(window, l.name);
        EXPECT_EQ(label.geometry(), l.place) << l.name;
        EXPECT_EQ(label.text(), l.caption) << l.name;
        EXPECT_EQ(label.font().pixelSize(), l.fontPixels) << l.name;
        EXPECT_EQ(label.palette().color(QPalette::WindowText), l.text) << l.name;
        EXPECT_EQ(label.palette().color(QPalette::Window), QColor(0xFFFFC0)) << l.name;
    }
    using Border = display::PicturePanel::Border;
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
    // A child's geometry counts from its parent, so Picture9 at (16, 56) in this frame lies at
    // (384, 360) in the window.
    EXPECT_EQ(display::control<QWidget>(window, "Frame1").geometry(), QRect(368, 304, 385, 185));
    EXPECT_EQ(panel(window, "Picture9").parentWidget()->objectName(), "Frame1");
    const auto& timer = display::control<QTimer>(window, "Timer1");
    EXPECT_EQ(timer.interval(), 1000);
    EXPECT_EQ(timer.timerType(), Qt::PreciseTimer); // never early: every second a whole one
    EXPECT_TRUE(timer.isActive());
}

TEST_F(DrillWindowTest, EveryKeypadKeyTypesTheCharacterItsCaptionShows) {
    for (int n = 5; n <= 16; ++n) {
        auto& key = display::control<QPushButton>(window, QString("Command%1").arg(n));
        // Emptied before each key, as the answer would otherwise grow to "+-1" by the third one
        // and no longer equal a single caption.
        click("Command17");
        QTest::mouseClick(&key, Qt::LeftButton);
        const QString shown = key.text().normalized(QString::NormalizationForm_KC);
        EXPECT_EQ(QString::fromStdString(window.values().kotae), shown) << "Command" << n;
        EXPECT_EQ(texts("Picture4"), QStringList{shown}) << "Command" << n;
    }
}

TEST_F(DrillWindowTest, OpensWithFocusOnNextProblemThenEndAndKeypadAfterTheCheckButton) {
    window.show();
    // The focus is settled when the window is shown. ASSERT ends the test here on failure, before
    // focusWidget() is used as a pointer.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.focusWidget()->objectName(), "Command2");
    const QStringList expected{"Command3", "Command18", "Command1", "Command4", "Command5"};
    QWidget* at = window.focusWidget();
    for (const QString& name : expected) {
        at = at->nextInFocusChain();
        // The focus chain also holds widgets that Tab passes over, such as labels, so these are
        // skipped until one accepts Tab.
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
    // A tick before the first start must draw nothing: keisoku is 0, so clockTick returns before
    // it touches the panel checked below.
    window.clockTick();
    for (const char* name : {"Picture6", "Picture7", "Picture8", "Picture4", "Picture5"}) {
        EXPECT_TRUE(texts(name).isEmpty()) << name;
    }
}

TEST_F(DrillWindowTest, BasicStartShowsProblemOneCountZeroAndTwoTerms) {
    scriptBasic(3, 7, 5, 5); // -(- 3) and +(- 5)
    click("Command18");
    // Five magnitudes and two selectors; a basic problem has no draw for the term count.
    EXPECT_EQ(draws.taken(), 7);
    EXPECT_EQ(texts("Picture6"), QStringList{" 1 "});
    EXPECT_EQ(texts("Picture8"), QStringList{" 0 "});
    EXPECT_EQ(texts("Picture2(0)"), QStringList{"-(- 3)"});
    EXPECT_EQ(texts("Picture2(1)"), QStringList{"+(- 5)"});
    for (const char* name : {"Picture2(2)", "Picture2(3)", "Picture2(4)"}) {
        // An unused term is printed as an empty line, so its panel holds one empty text and not an
        // empty list.
        EXPECT_EQ(texts(name), QStringList{""}) << name;
    }
    const auto& v = window.values();
    EXPECT_EQ(v.shurui, 2);
    EXPECT_EQ(v.keisoku, 1);
    EXPECT_EQ(v.kaishi, 36000.0f);
    EXPECT_EQ(v.kousu, 2);
    EXPECT_EQ(v.kou[1], 3);
    EXPECT_EQ(v.kou[2], -5);
    // -(- 3) is worth 3 and +(- 5) is worth -5, so the sum is 3 - 5 = -2.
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

    // The "0" joins the "1" kept from the wrong check, which gives the right answer 10 without a
    // fresh start at typing.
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
    // The keypad checks no syntax: text that is no proper number is stored as typed, and only
    // check decides what it is worth. No problem is needed for typing.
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
    // Had the "9" stayed, the answer would now be "92"; 1 + 1 = 2 is judged right only because the
    // correction emptied it.
    type("2");
    click("Command4");
    EXPECT_EQ(texts("Picture8"), QStringList{" 1 "});
}

TEST_F(DrillWindowTest, AnswersAreReadFromTheirLeadingNumber) {
    // One problem serves all the cases, because a check changes neither the terms nor the sum.
    // "5-2" is right because reading stops after the 5, and leading zeros do not change the value.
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
        // A bool adds 1 or 0, so rights follows the running count that the window keeps over the
        // cases.
        rights += c.right;
        // value(0) gives an empty string when the panel has no line, so a missing verdict fails
        // the comparison instead of reaching past the list.
        EXPECT_EQ(texts("Picture5").value(0), c.right ? "正解です" : "間違いです。") << c.typed;
        EXPECT_EQ(window.values().seitosu, rights) << c.typed;
    }
}

// Both sides are zero here: seikai has not been set by a problem yet, and the empty answer reads
// as 0. The check therefore counts as right.
TEST_F(DrillWindowTest, CheckBeforeAnyProblemComparesWithZero) {
    click("Command4");
    EXPECT_EQ(texts("Picture5").value(0), "正解です");
    EXPECT_EQ(texts("Picture8"), QStringList{" 1 "});
}

// A right check does not lock the problem: seitosu goes up on each press, even with the same
// answer to the same problem.
TEST_F(DrillWindowTest, EveryRightCheckCounts) {
    click("Command4");
    click("Command4");
    click("Command4");
    EXPECT_EQ(window.values().seitosu, 3);
    EXPECT_EQ(texts("Picture8"), QStringList{" 3 "});
}

TEST_F(DrillWindowTest, AnswerGrowsWithoutLimitAndIsJudgedWrong) {
    // Presses the "9" key 5000 times, far more digits than fit the panel or an integer type.
    for (int i = 0; i < 5000; ++i) {
        click("Command15");
    }
    EXPECT_EQ(window.values().kotae, std::string(5000, '9'));
    EXPECT_EQ(texts("Picture4").size(), 1);
    click("Command4");
    EXPECT_EQ(texts("Picture5").value(0), "間違いです。");
    // grab() paints the panel, so drawing a line much wider than its 121 pixels is tried as well
    // as storing it.
    EXPECT_FALSE(panel(window, "Picture4").grab().isNull());
}

TEST_F(DrillWindowTest, HintShowsEachTermAsARedOrBlackSignedNumber) {
    // The script follows the order of the draws: all five magnitudes, then the term count, then
    // the selectors.
    for (int d : {4, 4, 0, 7, 2}) {
        draws.addIndex(d, 10);
    }
    draws.addIndex(5, 7); // five terms
    for (int s : {7, 5, 8, 3, 0}) {
        draws.addIndex(s, 10); // -(- 4), +(- 4), +  0, -  7, +(+ 2)
    }
    click("Command1");
    // ASSERT, because with fewer terms the later hint cells would be empty and colourOfLine would
    // ask for a line that is not there.
    ASSERT_EQ(window.values().kousu, 5);
    click("Command19");
    // The hint shows what a term is worth, not how it was written: -(- 4) becomes "+ 4" and +(- 4)
    // becomes "-4". Zero is shown as positive, in black, and only the positive form has a space
    // after its sign.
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
    // The magnitudes 4 and 5 are drawn but not used: with three terms only the first three get a
    // selector, and selector 3 makes the last of them -3.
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

// With no problem kousu is 0, yet the first two cells are filled, each with the zero that kou
// holds from the beginning.
TEST_F(DrillWindowTest, HintBeforeAnyProblemAndPressedTwice) {
    click("Command19");
    EXPECT_EQ(texts("Picture9"), QStringList{"+ 0"});
    EXPECT_EQ(texts("Picture10"), QStringList{"+ 0"});
    EXPECT_TRUE(texts("Picture11").isEmpty());
    click("Command19");
    EXPECT_EQ(texts("Picture9"), QStringList{"+ 0"}); // the cells are cleared first
    const auto& caption = panel(window, "Picture14");
    // hint clears its cells but not its caption, so a second press prints the caption again one
    // line height lower. ASSERT guards the access to lines()[1] below.
    ASSERT_EQ(caption.lines().size(), 2u);
    EXPECT_EQ(caption.lines()[1].top, caption.lineHeight());
    EXPECT_GE(caption.lines()[1].top, caption.innerRect().height() - 3); // only its top shows
}

TEST_F(DrillWindowTest, StartKeepsTheHintCaptionAndTheClockButNextClearsTheCaption) {
    click("Command19");
    // The second problem starts while the caption from the hint above is still there, which start
    // must leave alone. clearProblem empties the hint cells, but the caption is cleared in
    // nextProblem only.
    scriptBasic(1, 1, 1, 1);
    click("Command18");
    window.clockTick();
    EXPECT_EQ(texts("Picture14").size(), 1);
    EXPECT_TRUE(texts("Picture9").isEmpty()); // the cells are cleared by a start
    scriptBasic(1, 1, 1, 1);
    click("Command18");
    EXPECT_EQ(texts("Picture14").size(), 1);
    // The time has not moved, so the tick showed zero seconds, and the second start leaves that
    // text in the panel until another tick.
    EXPECT_EQ(texts("Picture7"), QStringList{" 0分 0秒"});

    // The empty answer reads as 0 against 1 + 1 = 2, so this check is wrong. It puts a verdict on
    // the screen for the next problem to clear.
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
    // Five magnitudes, one term count and four selectors make ten. A basic problem would have
    // stopped at seven, so this shows that kind 0 is handled like the standard one.
    EXPECT_EQ(draws.taken(), 10);
    EXPECT_EQ(window.values().kousu, 4);
    EXPECT_EQ(texts("Picture6"), QStringList{" 1 "});
    // nextProblem does not touch the count panel, so it stays blank until a start or a right
    // answer fills it.
    EXPECT_TRUE(texts("Picture8").isEmpty());
    time.now += 5;
    window.clockTick();
    EXPECT_TRUE(texts("Picture7").isEmpty());
}

TEST_F(DrillWindowTest, SecondStartResetsTheCountAndTheClock) {
    // Both terms are zero, so the check below is right with nothing typed and gives a count of 1
    // for the second start to reset.
    scriptBasic(0, 1, 0, 1);
    click("Command18");
    click("Command4");
    EXPECT_EQ(window.values().seitosu, 1);
    time.now += 30;
    window.clockTick();
    EXPECT_EQ(texts("Picture7"), QStringList{" 0分 30秒"});

    // Eight draws cover a standard problem of two terms: five magnitudes, the term count and two
    // selectors.
    draws.addIndex(0, 7);
    for (int i = 0; i < 7; ++i) {
        draws.addIndex(1, 10);
    }
    click("Command1");
    EXPECT_EQ(window.values().seitosu, 0);
    EXPECT_EQ(texts("Picture8"), QStringList{" 0 "});
    EXPECT_EQ(texts("Picture6"), QStringList{" 1 "});
    // The first start is now 31 seconds back; showing 1 second proves that the clock counts from
    // the second one.
    time.now += 1;
    window.clockTick();
    EXPECT_EQ(texts("Picture7"), QStringList{" 0分 1秒"});
}

TEST_F(DrillWindowTest, ClockShowsMinutesAndSecondsFromTheStart) {
    // Starts ten seconds before midnight, so a reading of 10.0 means 10 + 10 = 20 seconds, and
    // 69.9 means 79.9, cut to 79 or 1 minute 19. The rows must stay in this order, because
    // midnight is noticed by comparing each reading with the one before. The last rows go past
    // 32767 seconds to show that the clock is not held at the 16-bit limit of the counts: 40000 +
    // 10 = 40010 is 666 minutes 50.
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
    // Fractions are cut off, not rounded: 59.9 seconds must still read 59 and not jump to a full
    // minute.
    time.now = 36059.9;
    window.clockTick();
    EXPECT_EQ(texts("Picture7"), QStringList{" 0分 59秒"});
    time.now = 36060.0;
    window.clockTick();
    EXPECT_EQ(texts("Picture7"), QStringList{" 1分 0秒"});
}

// countUp stays at 32767 instead of wrapping round to a negative number.
TEST(DrillCounts, StopAtTheLargestSixteenBitValue) {
    EXPECT_EQ(drill::countUp(0), 1);
    EXPECT_EQ(drill::countUp(32766), 32767);
    EXPECT_EQ(drill::countUp(32767), 32767);
}

TEST_F(DrillWindowTest, EndButtonEndsTheWholeProgram) {
    // A second visible window shows that the button ends the program and does not just close the
    // drill.
    QWidget menu;
    menu.show();
    window.show();
    // Queued so that the click comes once exec() is running; a quit before the event loop starts
    // would not end it, and the test would hang.
    QTimer::singleShot(0, [this] { click("Command3"); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(display::control<QTimer>(window, "Timer1").isActive());
}
