#include "core/drill/keyboard.h"

#include <gtest/gtest.h>
#include <string>

using host::KeyPress;
using Named = KeyPress::Named;

namespace {

std::string buttonFor(const KeyPress& key) {
    const host::KeyOutcome outcome = drill::outcomeOf(key);
    return outcome.button ? outcome.button : "";
}

} // namespace

// The keys type what the on-screen keys type: "＋" is Command5, "－" Command6, "１" Command7, then
// 2 ... 9 and 0 on Command8 ... Command16; CLS（訂正） is Command17 and 答え合わせ Command4.
TEST(DrillKeyboard, EveryKeyPressesTheButtonOfTheSameMeaning) {
    const struct {
        KeyPress key;
        const char* button;
    } cases[] = {
        {{.text = "+"}, "Command5"},
        {{.text = "-"}, "Command6"},
        {{.text = "1"}, "Command7"},
        {{.text = "2"}, "Command8"},
        {{.text = "5"}, "Command11"},
        {{.text = "9"}, "Command15"},
        {{.text = "0"}, "Command16"},
        {{.named = Named::Backspace}, "Command17"},
        {{.named = Named::Delete}, "Command17"},
        {{.named = Named::Return, .text = "\r"}, "Command4"},
        {{.named = Named::Enter, .text = "\r"}, "Command4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(buttonFor(c.key), c.button) << c.key.text;
        EXPECT_TRUE(drill::outcomeOf(c.key).taken) << c.key.text;
    }
}

TEST(DrillKeyboard, OtherKeysShortcutsAndHeldKeysPressNothing) {
    const KeyPress nothing[] = {
        {.text = "a"},
        {.text = "＋"}, // a full-width character is not what the keypad types
        {.text = "12"}, // two characters at once are no key of the keypad
        {.text = ""},   // a key that types nothing
        {.text = "3", .withCommand = true},
        {.named = Named::Return, .withCommand = true},
        {.text = "3", .autoRepeat = true},
        {.named = Named::Return, .autoRepeat = true},
        {.named = Named::Backspace, .autoRepeat = true},
        {.named = Named::Escape},
    };
    for (const KeyPress& key : nothing) {
        EXPECT_EQ(buttonFor(key), "") << key.text;
    }
    // A held key and Escape are the drill's: nothing else may act on them (Escape would close
    // the window and lose the run).
    EXPECT_TRUE(drill::outcomeOf({.text = "3", .autoRepeat = true}).taken);
    EXPECT_TRUE(drill::outcomeOf({.named = Named::Escape}).taken);
    EXPECT_FALSE(drill::outcomeOf({.text = "a"}).taken);
    EXPECT_FALSE(drill::outcomeOf({.text = "3", .withCommand = true}).taken);
}

TEST(DrillKeyboard, ButtonsWithAKeyNameItInTheirHint) {
    // Shown, and read by a screen reader as a sentence, its sign in words.
    const struct {
        const char* button;
        const char* shown;
        const char* heard;
    } cases[] = {
        {"Command9", "キーボードでは 3 キー", "キーボードでは 3 キー"},
        {"Command5", "キーボードでは + キー", "キーボードでは プラス キー"},
        {"Command6", "キーボードでは - キー", "キーボードでは マイナス キー"},
        {"Command17", "キーボードでは Backspace キーか Delete キー",
         "キーボードでは Backspace キーか Delete キー"},
        {"Command4", "キーボードでは Enter キー", "キーボードでは Enter キー"},
        {"Command19", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drill::keyboardHint(c.button), c.shown) << c.button;
        EXPECT_EQ(drill::spokenKeyboardHint(c.button), c.heard) << c.button;
    }
}
