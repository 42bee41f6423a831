// The physical keyboard works the drill exactly as the on-screen keys do.
#include "desktop/windows/drill_window.h"
#include "testing/desktop_run.h"
#include "testing/drive.h"
#include "testing/scripted_draws.h"
#include "testing/set_time_of_day.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using desktop::panel;

namespace {

struct Key {
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// A key pressed and let go at a hand's pace, with the window system's times: a press 50 ms after
// the last release of the same key is a new press, not the key held down. Where the release is
// given, it is what the window system reports of the same physical key (`code`) when Shift was let
// go first: another key and another text.
void press(QWidget& window, const Key& k, const Key* release = nullptr, quint32 code = 0) {
    static unsigned long now = 1000;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        const Key& as = type == QEvent::KeyRelease && release ? *release : k;
        QKeyEvent event(type, as.key, as.modifiers, code, 0, 0, QString::fromUtf8(as.text));
        event.setTimestamp(now += 50);
        QApplication::sendEvent(&window, &event);
    }
}

// Two drill windows with the same problem: one worked with the keyboard, one with the mouse.
class DrillKeyboardTest : public ::testing::Test {
  protected:
    DrillKeyboardTest() {
        for (ScriptedDraws* draws : {&keyboardDraws, &mouseDraws}) {
            for (int d : {7, 5, 0, 0, 0}) { // +  7 and -  5: 2
                draws->addIndex(d, 10);
            }
            draws->addIndex(1, 10);
            draws->addIndex(3, 10);
        }
        click(byKeyboard, "Command18");
        click(byMouse, "Command18");
    }

    void expectSameScreen(const std::string& what) {
        EXPECT_EQ(keyboardRun.values().kotae, mouseRun.values().kotae) << what;
        EXPECT_EQ(keyboardRun.values().seitosu, mouseRun.values().seitosu) << what;
        for (const char* name : {"Picture4", "Picture5", "Picture8"}) {
            EXPECT_EQ(panel(byKeyboard, name).texts(), panel(byMouse, name).texts())
                << what << " " << name;
        }
        EXPECT_EQ(panel(byKeyboard, "Picture5").textColour(),
                  panel(byMouse, "Picture5").textColour())
            << what;
    }

    ScriptedDraws keyboardDraws;
    ScriptedDraws mouseDraws;
    SetTimeOfDay time;
    DesktopRun keyboardRun{keyboardDraws, time};
    DesktopRun mouseRun{mouseDraws, time};
    desktop::DrillWindow& byKeyboard = keyboardRun.openDrill();
    desktop::DrillWindow& byMouse = mouseRun.openDrill();
};

const Key digitKeys[] = {
    {Qt::Key_0, "0"}, {Qt::Key_1, "1"}, {Qt::Key_2, "2"}, {Qt::Key_3, "3"}, {Qt::Key_4, "4"},
    {Qt::Key_5, "5"}, {Qt::Key_6, "6"}, {Qt::Key_7, "7"}, {Qt::Key_8, "8"}, {Qt::Key_9, "9"},
};
const char* const digitButtons[] = {"Command16", "Command7",  "Command8",  "Command9",
                                    "Command10", "Command11", "Command12", "Command13",
                                    "Command14", "Command15"};

} // namespace

TEST_F(DrillKeyboardTest, EveryKeyDoesWhatItsOnScreenKeyDoes) {
    const struct {
        Key key;
        const char* button;
    } cases[] = {
        {{Qt::Key_Plus, "+"}, "Command5"},
        {{Qt::Key_Minus, "-"}, "Command6"},
        {{Qt::Key_Plus, "+", Qt::KeypadModifier}, "Command5"},
        {{Qt::Key_Minus, "-", Qt::KeypadModifier}, "Command6"},
        {{Qt::Key_Return, "\r"}, "Command4"},
        {{Qt::Key_Enter, "\r", Qt::KeypadModifier}, "Command4"},
        {{Qt::Key_Backspace, "\b"}, "Command17"},
        {{Qt::Key_Delete, "\x7f"}, "Command17"},
    };
    for (int d = 0; d <= 9; ++d) {
        press(byKeyboard, digitKeys[d]);
        click(byMouse, digitButtons[d]);
        expectSameScreen(std::string("main-row digit ") + digitKeys[d].text);
        Key numberPad = digitKeys[d];
        numberPad.modifiers = Qt::KeypadModifier;
        press(byKeyboard, numberPad);
        click(byMouse, digitButtons[d]);
        expectSameScreen(std::string("number-pad digit ") + digitKeys[d].text);
    }
    for (const auto& c : cases) {
        press(byKeyboard, c.key);
        click(byMouse, c.button);
        expectSameScreen(c.button);
    }
}

TEST_F(DrillKeyboardTest, ARightAnswerTypedAndCheckedWithTheKeyboardCounts) {
    press(byKeyboard, {Qt::Key_2, "2"});
    press(byKeyboard, {Qt::Key_Return, "\r"});
    click(byMouse, "Command8");
    click(byMouse, "Command4");
    expectSameScreen("2, Enter");
    EXPECT_EQ(panel(byKeyboard, "Picture5").texts(),
              QStringList({"正解です", "次の問題に挑戦しよう！"}));
    EXPECT_EQ(panel(byKeyboard, "Picture8").texts(), QStringList{" 1 "});
}

TEST_F(DrillKeyboardTest, AKeyWorksWhereverTheFocusIsAndShowsItsButtonPressed) {
    byKeyboard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&byKeyboard));
    auto& hintButton = desktop::button(byKeyboard, "Command19");
    hintButton.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&hintButton, Qt::Key_3, Qt::NoModifier);
    EXPECT_EQ(keyboardRun.values().kotae, "3");
    EXPECT_TRUE(desktop::button(byKeyboard, "Command9").isDown()); // the on-screen "3"
    QTRY_VERIFY(!desktop::button(byKeyboard, "Command9").isDown());
}

TEST_F(DrillKeyboardTest, AShiftedKeyLetGoAfterShiftTypesEveryTime) {
    // "+3+4" on a US keyboard (X key codes: 21 the "=" key, 12 and 13 the "3" and "4" keys), and
    // "+" again on a Japanese one, where Shift with the ";" key (47) types it.
    const Key plus{Qt::Key_Plus, "+", Qt::ShiftModifier};
    const Key equals{Qt::Key_Equal, "="};
    const Key semicolon{Qt::Key_Semicolon, ";"};
    press(byKeyboard, plus, &equals, 21);
    press(byKeyboard, {Qt::Key_3, "3"}, nullptr, 12);
    press(byKeyboard, plus, &equals, 21);
    press(byKeyboard, {Qt::Key_4, "4"}, nullptr, 13);
    press(byKeyboard, plus, &semicolon, 47);
    press(byKeyboard, plus, &semicolon, 47);
    for (const char* typed :
         {"Command5", "Command9", "Command5", "Command10", "Command5", "Command5"}) {
        click(byMouse, typed);
    }
    expectSameScreen("+3+4++, each + let go after Shift");
    EXPECT_EQ(panel(byKeyboard, "Picture4").texts(), QStringList{"+3+4++"});
}

TEST_F(DrillKeyboardTest, EscapeLeavesTheDrillOpenWithItsRun) {
    byKeyboard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&byKeyboard));
    QTest::keyClick(&byKeyboard, Qt::Key_Escape);
    EXPECT_TRUE(byKeyboard.isVisible());
    EXPECT_EQ(keyboardRun.values().bango, 1);
}

TEST_F(DrillKeyboardTest, SpaceAfterAClickOnADigitDoesNotTypeItAgain) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&byKeyboard));
    for (int i = 0; i < 7; ++i) { // Space presses the focused button: next problem, seven draws
        keyboardDraws.addIndex(1, 10);
    }
    click(byKeyboard, "Command7"); // "１"
    // The window's focus, whichever of the two runs' windows is active.
    QTest::keyClick(byKeyboard.focusWidget(), Qt::Key_Space);
    EXPECT_EQ(keyboardRun.values().kotae.find("11"), std::string::npos);
    EXPECT_NE(byKeyboard.focusWidget(), &desktop::button(byKeyboard, "Command7"));
}

TEST_F(DrillKeyboardTest, EveryButtonWithAKeyNamesItInItsTooltip) {
    const struct {
        const char* button;
        const char* key;
    } cases[] = {
        {"Command4", "Enter"}, {"Command17", "Backspace"}, {"Command5", "+"},  {"Command6", "-"},
        {"Command7", "1"},     {"Command16", "0"},         {"Command15", "9"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(desktop::button(byKeyboard, c.button).toolTip().contains(c.key)) << c.button;
    }
}
