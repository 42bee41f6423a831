#include "core/text/utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The text split by firstLength, as the program walks it.
std::vector<std::string> walked(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) {
        const std::size_t length = utf8::firstLength(text);
        characters.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

TEST(Utf8, WalksOneCharacterAtATimeOfEveryLength) {
    // One, two, three and four bytes: a digit, é, the full-width minus, an emoji.
    EXPECT_EQ(walked("1é－😀"), (std::vector<std::string>{"1", "é", "－", "😀"}));
    EXPECT_EQ(utf8::count("1é－😀"), 4u);
    EXPECT_EQ(utf8::count(""), 0u);
}

TEST(Utf8, AWalkOverBrokenTextEndsAndNeverReadsPastIt) {
    // A character cut short at the end, and a stray continuation byte.
    EXPECT_EQ(walked("a\xE3\x83"), (std::vector<std::string>{"a", "\xE3\x83"}));
    EXPECT_EQ(walked("\x80x"), (std::vector<std::string>{"\x80", "x"}));
}

TEST(Utf8, CutsBetweenCharactersOnly) {
    const std::string text = "ab－cd"; // the minus takes bytes 2 to 4
    EXPECT_EQ(utf8::cutAt(text, 9), text);
    EXPECT_EQ(utf8::cutAt(text, 5), "ab－");
    EXPECT_EQ(utf8::cutAt(text, 4), "ab");
    EXPECT_EQ(utf8::cutAt(text, 3), "ab");
    EXPECT_EQ(utf8::cutAt(text, 2), "ab");
    EXPECT_EQ(utf8::cutAt(text, 0), "");
}

} // namespace
