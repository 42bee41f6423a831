#include "core/host/keys.h"

#include <gtest/gtest.h>

using host::KeyPress;
using Named = KeyPress::Named;

namespace {

// Held down under X11, a key may come back as a release and a press at the same moment, with no
// repeat flag: that press is a repeat. Timed by the program's own clock where the window system's
// time is lost, the two are a few milliseconds apart. A new press by a hand comes later. A release
// is the key's, whatever it types: most people let Shift go a moment before the key it shifted, and
// the release then types the unshifted character. (Key codes as X numbers them: 21 is the "=" key
// of a US keyboard, 47 the ";" key of a Japanese one, 10 the "1" key of a French one.)
TEST(HeldKeys, AKeyLetGoIsPressedAgainUnlessAtTheSameMoment) {
    const struct {
        const char* what;
        KeyPress first; // pressed, then let go at the release's time
        KeyPress release;
        KeyPress press;
        bool repeats;
    } cases[] = {
        {"repeated at the moment of release",
         {.named = Named::Return, .time = 4000},
         {.named = Named::Return, .time = 5000},
         {.named = Named::Return, .time = 5000},
         true},
        {"repeated, timed a few milliseconds after the release",
         {.named = Named::Return, .time = 4000},
         {.named = Named::Return, .time = 5000},
         {.named = Named::Return, .time = 5004},
         true},
        {"pressed again by a fast hand",
         {.named = Named::Return, .time = 4000},
         {.named = Named::Return, .time = 5000},
         {.named = Named::Return, .time = 5030},
         false},
        {"pressed again later",
         {.named = Named::Return, .time = 4000},
         {.named = Named::Return, .time = 5000},
         {.named = Named::Return, .time = 5090},
         false},
        {"another key at the same moment",
         {.text = "3", .time = 4000},
         {.text = "3", .time = 5000},
         {.named = Named::Return, .time = 5000},
         false},
        {"a digit held down",
         {.text = "3", .time = 6000},
         {.text = "3", .time = 7000},
         {.text = "3", .time = 7000},
         true},
        {"no time known",
         {.named = Named::Return},
         {.named = Named::Return},
         {.named = Named::Return},
         false},
        {"+ on a US keyboard, Shift let go first: the release types =",
         {.text = "+", .code = 21, .time = 4000},
         {.text = "=", .code = 21, .time = 4100},
         {.text = "+", .code = 21, .time = 4300},
         false},
        {"+ on a Japanese keyboard, Shift let go first: the release types ;",
         {.text = "+", .code = 47, .time = 4000},
         {.text = ";", .code = 47, .time = 4100},
         {.text = "+", .code = 47, .time = 4300},
         false},
        {"1 on a French keyboard, Shift let go first: the release types &",
         {.text = "1", .code = 10, .time = 4000},
         {.text = "&", .code = 10, .time = 4100},
         {.text = "1", .code = 10, .time = 4300},
         false},
        {"+ held down, its release typing =",
         {.text = "+", .code = 21, .time = 4000},
         {.text = "=", .code = 21, .time = 5000},
         {.text = "+", .code = 21, .time = 5000},
         true},
    };
    for (const auto& c : cases) {
        host::HeldKeys keys;
        EXPECT_FALSE(keys.press(c.first).autoRepeat) << c.what; // the first press is a press
        keys.release(c.release);
        const KeyPress seen = keys.press(c.press);
        EXPECT_EQ(seen.autoRepeat, c.repeats) << c.what;
        EXPECT_EQ(seen.text, c.press.text) << c.what; // the key itself as it came
    }
}

TEST(HeldKeys, APressOfAKeyNeverLetGoIsTheKeyHeldDown) {
    host::HeldKeys keys;
    EXPECT_FALSE(keys.press({.text = "3", .time = 100}).autoRepeat);
    EXPECT_TRUE(keys.press({.text = "3", .time = 140}).autoRepeat); // still down
    EXPECT_FALSE(keys.press({.text = "4", .time = 150}).autoRepeat);
    keys.release({.text = "3", .time = 200});
    EXPECT_FALSE(keys.press({.text = "3", .time = 300}).autoRepeat);
    keys.forget(); // the window lost the keyboard while 3 and 4 were down
    EXPECT_FALSE(keys.press({.text = "4", .time = 400}).autoRepeat);
}

TEST(HeldKeys, TwoKeysThatTypeTheSameAreTwoKeys) {
    // The main row's "+" (Shift with the "=" key, 21) held, and the number pad's (86) pressed.
    host::HeldKeys keys;
    EXPECT_FALSE(keys.press({.text = "+", .code = 21, .time = 100}).autoRepeat);
    EXPECT_FALSE(keys.press({.text = "+", .code = 86, .time = 200}).autoRepeat);
    EXPECT_TRUE(keys.press({.text = "+", .code = 86, .time = 240}).autoRepeat); // 86 held
}

} // namespace
