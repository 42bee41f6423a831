#include "core/drill/keyboard.h"

#include <gtest/gtest.h>
#include <string>

using drill::KeyPress;
using Named = KeyPress::Named;

namespace {

std::string buttonFor(const KeyPress& key) {
    const drill::KeyOutcome outcome = drill::outcomeOf(key);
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

// Held down under X11, a key may come back as a release and a press at the same moment, with no
// repeat flag: that press is a repeat. Timed by the program's own clock where the window system's
// time is lost, the two are a few milliseconds apart. A new press by a hand comes later. A release
// is the key's, whatever it types: most people let Shift go a moment before the key it shifted, and
// the release then types the unshifted character. (Key codes as X numbers them: 21 is the "=" key
// of a US keyboard, 47 the ";" key of a Japanese one, 10 the "1" key of a French one.)
TEST(DrillKeyboard, AKeyLetGoActsAgainUnlessPressedAtTheSameMoment) {
    const struct {
        const char* what;
        KeyPress first; // pressed, then let go at the release's time
        KeyPress release;
        KeyPress press;
        const char* button;
    } cases[] = {
        {"repeated at the moment of release",
         {.named = Named::Return, .time = 4000},
         {.named = Named::Return, .time = 5000},
         {.named = Named::Return, .time = 5000},
         ""},
        {"repeated, timed a few milliseconds after the release",
         {.named = Named::Return, .time = 4000},
         {.named = Named::Return, .time = 5000},
         {.named = Named::Return, .time = 5004},
         ""},
        {"pressed again by a fast hand",
         {.named = Named::Return, .time = 4000},
         {.named = Named::Return, .time = 5000},
         {.named = Named::Return, .time = 5030},
         "Command4"},
        {"pressed again later",
         {.named = Named::Return, .time = 4000},
         {.named = Named::Return, .time = 5000},
         {.named = Named::Return, .time = 5090},
         "Command4"},
        {"another key at the same moment",
         {.text = "3", .time = 4000},
         {.text = "3", .time = 5000},
         {.named = Named::Return, .time = 5000},
         "Command4"},
        {"a digit held down",
         {.text = "3", .time = 6000},
         {.text = "3", .time = 7000},
         {.text = "3", .time = 7000},
         ""},
        {"no time known",
         {.named = Named::Return},
         {.named = Named::Return},
         {.named = Named::Return},
         "Command4"},
        {"+ on a US keyboard, Shift let go first: the release types =",
         {.text = "+", .code = 21, .time = 4000},
         {.text = "=", .code = 21, .time = 4100},
         {.text = "+", .code = 21, .time = 4300},
         "Command5"},
        {"+ on a Japanese keyboard, Shift let go first: the release types ;",
         {.text = "+", .code = 47, .time = 4000},
         {.text = ";", .code = 47, .time = 4100},
         {.text = "+", .code = 47, .time = 4300},
         "Command5"},
        {"1 on a French keyboard, Shift let go first: the release types &",
         {.text = "1", .code = 10, .time = 4000},
         {.text = "&", .code = 10, .time = 4100},
         {.text = "1", .code = 10, .time = 4300},
         "Command7"},
        {"+ held down, its release typing =",
         {.text = "+", .code = 21, .time = 4000},
         {.text = "=", .code = 21, .time = 5000},
         {.text = "+", .code = 21, .time = 5000},
         ""},
    };
    for (const auto& c : cases) {
        drill::HeldKeys keys;
        EXPECT_NE(keys.press(c.first).button, nullptr) << c.what; // the first press acts
        keys.release(c.release);
        const drill::KeyOutcome outcome = keys.press(c.press);
        EXPECT_EQ(outcome.button ? outcome.button : "", std::string(c.button)) << c.what;
        EXPECT_TRUE(outcome.taken) << c.what;
    }
}

TEST(DrillKeyboard, APressOfAKeyNeverLetGoIsTheKeyHeldDown) {
    const KeyPress three{.text = "3", .time = 100};
    drill::HeldKeys keys;
    EXPECT_EQ(keys.press(three).button, std::string("Command9"));
    EXPECT_EQ(keys.press({.text = "3", .time = 140}).button, nullptr); // still down
    EXPECT_EQ(keys.press({.text = "4", .time = 150}).button, std::string("Command10"));
    keys.release({.text = "3", .time = 200});
    EXPECT_EQ(keys.press({.text = "3", .time = 300}).button, std::string("Command9"));
    keys.forget(); // the window lost the keyboard while 3 and 4 were down
    EXPECT_EQ(keys.press({.text = "4", .time = 400}).button, std::string("Command10"));
}

TEST(DrillKeyboard, TwoKeysThatTypeTheSameAreTwoKeys) {
    // The main row's "+" (Shift with the "=" key, 21) held, and the number pad's (86) pressed.
    drill::HeldKeys keys;
    EXPECT_EQ(keys.press({.text = "+", .code = 21, .time = 100}).button, std::string("Command5"));
    EXPECT_EQ(keys.press({.text = "+", .code = 86, .time = 200}).button, std::string("Command5"));
    EXPECT_EQ(keys.press({.text = "+", .code = 86, .time = 240}).button, nullptr); // 86 held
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
