#include "core/panels/caption_lines.h"
#include "core/text/utf8.h"
#include "testing/fixed_measure.h"

#include <gtest/gtest.h>

namespace {

using panels::breakLines;
using Lines = std::vector<std::string>;

// A full-width character one unit wide, a Latin one half a unit.
double units(std::string_view text) {
    double width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8::firstLength(text.substr(i));
        width += length == 1 ? 0.5 : 1.0;
        i += length;
    }
    return width;
}

struct BreakCase {
    const char* what;
    const char* text;
    double width;
    Lines lines;
};

class BreakLines : public testing::TestWithParam<BreakCase> {};

TEST_P(BreakLines, BreaksAsJapaneseIsSet) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(breakLines(c.text, c.width, units), c.lines) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BreakLines,
    testing::Values(
        BreakCase{"a caption that fits stays whole", "練習問題をする", 7, {"練習問題をする"}},
        BreakCase{
            "between any two characters", "次の問題を表示する", 6, {"次の問題を表", "示する"}},
        BreakCase{"a stop takes the character before it down",
                  "とします。この",
                  4,
                  {"としま", "す。この"}},
        BreakCase{"a comma too", "負の数、黒い", 3, {"負の", "数、黒", "い"}},
        BreakCase{"a small kana", "あいきょう", 3, {"あい", "きょう"}},
        BreakCase{"the long-vowel mark", "トランプのカード", 6, {"トランプの", "カード"}},
        BreakCase{
            "an opening bracket goes down with what it opens", "あい（う）", 3, {"あい", "（う）"}},
        BreakCase{"a closing bracket stays with what it closes",
                  "（正の数）＋（正の数）",
                  5,
                  {"（正の数）", "＋（正の", "数）"}},
        BreakCase{"Latin letters are one word", "あCLSい", 2, {"あ", "CLS", "い"}},
        BreakCase{"a word wider than the line stands alone", "ABCDEFGH", 2, {"ABCDEFGH"}},
        BreakCase{"blanks at a break hang, an indent stays",
                  "　あい。　　うえ",
                  3,
                  {"　あ", "い。", "うえ"}},
        BreakCase{"nothing to break", "", 3, Lines{}}),
    [](const testing::TestParamInfo<BreakCase>& info) { return std::to_string(info.index); });

TEST(CaptionLines, ButtonsWrapWithinTheirFaceAndLabelsOnlyWhereTheyWrap) {
    const FixedMeasure measure;  // a character half the font's pixels wide
    const layout::Font font{15}; // 20 px: 10 px a character
    using layout::Kind;
    const layout::ControlRow wideButton{.name = "B",
                                        .kind = Kind::Button,
                                        .place = {0, 0, 94, 30},
                                        .caption = "次の問題を表示する"};
    // 90 px of caption area inside the 2-px edges: nine characters fit.
    EXPECT_EQ(panels::captionLines(wideButton, font, measure), Lines{"次の問題を表示する"});
    layout::ControlRow narrowButton = wideButton;
    narrowButton.place.width = 93;
    EXPECT_EQ(panels::captionLines(narrowButton, font, measure), (Lines{"次の問題を表示す", "る"}));
    const layout::ControlRow label{
        .name = "L", .kind = Kind::Label, .place = {0, 0, 40, 30}, .caption = "トランプを用いて"};
    EXPECT_EQ(panels::captionLines(label, font, measure), Lines{"トランプを用いて"});
    layout::ControlRow wrapping = label;
    wrapping.wordWrap = true;
    EXPECT_EQ(panels::captionLines(wrapping, font, measure), (Lines{"トランプ", "を用いて"}));
    EXPECT_EQ(panels::joinedLines({"トラン", "プを用", "いて"}), "トラン\nプを用\nいて");
}

struct StretchCase {
    const char* what;
    double widest;
    double width;
    double stretch;
};

class CaptionStretch : public testing::TestWithParam<StretchCase> {};

TEST_P(CaptionStretch, CondensesByHundredthsJustEnoughDownToTheFloor) {
    EXPECT_DOUBLE_EQ(panels::captionStretch(GetParam().widest, GetParam().width),
                     GetParam().stretch);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaptionStretch,
    testing::Values(StretchCase{"narrower than the box", 80, 100, 1.0},
                    StretchCase{"within half a pixel", 100.5, 100, 1.0},
                    StretchCase{"just past it", 100.6, 100, 0.99},
                    // 0.91 × 110 = 100.1 ends within half a pixel; 0.92 × 110 = 101.2 does not
                    StretchCase{"a tenth too wide", 110, 100, 0.91},
                    StretchCase{"the floor fits just", 167.5, 100, 0.6},
                    // even 0.6 leaves it wider than the box: the scale it would need, below 0.6
                    StretchCase{"past the floor", 201, 100, 100.5 / 201}),
    [](const testing::TestParamInfo<StretchCase>& info) { return std::to_string(info.index); });

TEST(CaptionLines, ACaptionIsCondensedByItsWidestLine) {
    const FixedMeasure measure;
    const layout::Font font{15}; // 10 px a character
    const layout::ControlRow button{.name = "B",
                                    .kind = layout::Kind::Button,
                                    .place = {0, 0, 44, 60},
                                    .caption = "次の問題を表示する"};
    // 40 px of caption area: lines of four characters fit as they are, and no line is condensed.
    EXPECT_DOUBLE_EQ(panels::captionStretch(button, font, measure), 1.0);
    const layout::ControlRow label{
        .name = "L", .kind = layout::Kind::Label, .place = {0, 0, 40, 30}, .caption = "トランプを"};
    // One line of 50 px in 40: 0.81 of its width ends within half a pixel of the edge.
    EXPECT_DOUBLE_EQ(panels::captionStretch(label, font, measure), 0.81);
}

} // namespace
