#include "core/panels/panel.h"
#include "core/panels/panel_set.h"
#include "testing/fixed_measure.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using layout::Border;
using layout::ControlRow;
using layout::Kind;
using Lines = std::vector<std::string>;
using panels::Panel;

namespace {

// A 36-pt panel like the answer panel: bordered, 121 × 57, so one line of 54 px shows.
constexpr ControlRow answerLike{.name = "Picture4",
                                .kind = Kind::Panel,
                                .place = {8, 192, 121, 57},
                                .font = {36},
                                .text = 0x000080,
                                .back = 0xFFFFFF,
                                .border = Border::Sunken};
constexpr ControlRow tall{.name = "Tall",
                          .kind = Kind::Panel,
                          .place = {0, 0, 121, 200},
                          .font = {36},
                          .text = 0x000080,
                          .border = Border::Sunken};

class PanelTest : public ::testing::Test {
  protected:
    FixedMeasure measure; // 48-px font: 24 px a character, 54 px a line
    Panel panel{answerLike, answerLike.font, measure};
    Panel tallPanel{tall, tall.font, measure};
};

} // namespace

TEST_F(PanelTest, EachPrintMovesOneLineDownFromTheInnerTopLeft) {
    EXPECT_EQ(tallPanel.innerRect(), (layout::Rect{2, 2, 117, 196}));
    EXPECT_EQ(tallPanel.lineHeight(), 54);
    EXPECT_EQ(tallPanel.printTop(), 0);
    tallPanel.printLine("12");
    tallPanel.printLine("");
    tallPanel.printLine("3");
    ASSERT_EQ(tallPanel.lines().size(), 3u);
    EXPECT_EQ(tallPanel.lines()[0].top, 0);
    EXPECT_EQ(tallPanel.lines()[1].top, 54);
    EXPECT_EQ(tallPanel.lines()[2].top, 108);
    EXPECT_EQ(tallPanel.printTop(), 162);
}

TEST_F(PanelTest, PrintNumberEndsWithOneBlank) {
    tallPanel.printNumber(0);
    tallPanel.printNumber(-7);
    tallPanel.printNumber(32767);
    EXPECT_EQ(tallPanel.texts(), (Lines{" 0 ", "-7 ", " 32767 "}));
}

TEST_F(PanelTest, PrintSignedChoosesTheColourBySign) {
    tallPanel.printSigned(3);
    tallPanel.printSigned(0);
    tallPanel.printSigned(-3);
    EXPECT_EQ(tallPanel.texts(), (Lines{"+ 3", "+ 0", "-3"}));
    EXPECT_EQ(tallPanel.lines()[0].colour, 0x000000u);
    EXPECT_EQ(tallPanel.lines()[1].colour, 0x000000u);
    EXPECT_EQ(tallPanel.lines()[2].colour, 0xFF0000u);
}

TEST_F(PanelTest, ColourChangeAffectsOnlyLaterText) {
    tallPanel.printLine("1");
    tallPanel.setTextColour(0xFF0000);
    tallPanel.printLine("2");
    EXPECT_EQ(tallPanel.lines()[0].colour, 0x000080u);
    EXPECT_EQ(tallPanel.lines()[1].colour, 0xFF0000u);
}

TEST_F(PanelTest, ClearErasesTextReturnsToTopButKeepsColourAndPicture) {
    panel.setTextColour(0x0000FF);
    panel.setPicture(&cards::card(3));
    panel.printLine("abc");
    panel.clear();
    EXPECT_TRUE(panel.lines().empty());
    EXPECT_EQ(panel.printTop(), 0);
    EXPECT_EQ(panel.textColour(), 0x0000FFu);
    EXPECT_EQ(panel.picture(), &cards::card(3));
    panel.printLine("x");
    EXPECT_EQ(panel.lines()[0].top, 0);
}

TEST_F(PanelTest, LinesBelowThePanelMoveThePrintPositionButAreNotKept) {
    for (int i = 0; i < 1000; ++i) {
        panel.printLine("7");
    }
    EXPECT_EQ(panel.printTop(), 1000 * 54);
    EXPECT_EQ(panel.lines().size(), 1u); // 53 inner pixels: only the first line starts inside
    panel.clear();
    panel.printLine("8");
    EXPECT_EQ(panel.texts(), Lines{"8"});
}

// A line whose ink is wider than the inner area is condensed just enough to fit; the floor where
// it stops is 60 %, and past it the rest is cut at the edge.
TEST_F(PanelTest, LinesWiderThanThePanelAreCondensedJustEnough) {
    const struct {
        const char* text;
        double stretch;
    } cases[] = {
        {"1234", 1.0},           // 96 px in 117
        {"+(+ 8)", 117.0 / 144}, // 144 px
        {"12345678", 117.0 / 192},
        {"123456789", 117.0 / 216}, // below the floor: drawn at the floor, cut
    };
    for (const auto& c : cases) {
        panel.clear();
        panel.printLine(c.text);
        EXPECT_DOUBLE_EQ(panel.lines()[0].stretch, c.stretch) << c.text;
    }
    EXPECT_DOUBLE_EQ(panels::drawnStretch(117.0 / 216), 0.6);
    EXPECT_DOUBLE_EQ(panels::drawnStretch(0.9), 0.9);
}

TEST(PanelFont, APanelWithoutAFontOfItsOwnPrintsInTheWindowsFont) {
    constexpr ControlRow rows[] = {
        {.name = "Own", .kind = Kind::Panel, .place = {0, 0, 100, 100}, .font = {18}},
        {.name = "None", .kind = Kind::Panel, .place = {0, 0, 100, 100}},
        {.name = "Button", .kind = Kind::Button, .place = {0, 0, 100, 100}},
    };
    const layout::WindowLayout window{.name = "W",
                                      .title = "W",
                                      .client = {200, 200},
                                      .background = 0,
                                      .font = {24},
                                      .controls = rows};
    FixedMeasure measure;
    panels::PanelSet set(window, measure);
    EXPECT_EQ(set.all().size(), 2u); // panels only
    EXPECT_EQ(set["Own"].font().pixels(), 24);
    EXPECT_EQ(set["None"].font().pixels(), 32);
    EXPECT_EQ(set.find("Button"), nullptr);
}

TEST(SpokenText, BlanksIdeographicOnesTooAreHeardAsOnePause) {
    EXPECT_EQ(panels::simplified("  a  b "), "a b");
    EXPECT_EQ(panels::simplified("　＋　の記号"), "＋ の記号");
    EXPECT_EQ(panels::simplified("+(+ 8)"), "+(+ 8)");
    EXPECT_EQ(panels::simplified(""), "");
}

TEST(SpokenText, PanelsReadTogetherSpeakThroughTheFirstUnderItsLabel) {
    constexpr ControlRow rows[] = {
        {.name = "A",
         .kind = Kind::Panel,
         .place = {0, 0, 100, 100},
         .spoken = "問題の式",
         .expression = true},
        {.name = "B", .kind = Kind::Panel, .place = {0, 0, 100, 100}},
        {.name = "C", .kind = Kind::CardPlace, .place = {0, 0, 100, 100}},
    };
    const layout::WindowLayout window{
        .name = "W", .title = "W", .client = {200, 200}, .background = 0, .controls = rows};
    FixedMeasure measure;
    panels::PanelSet set(window, measure);
    Panel* group[] = {&set["A"], &set["B"]};
    Panel::readTogether(group);
    EXPECT_EQ(set["A"].spokenText(), "問題の式");
    set["A"].printLine("-(- 3)");
    set["B"].printLine("+  7");
    // One chain across the panels: the second term's sign is an operation.
    EXPECT_EQ(set["A"].spokenText(), "問題の式 マイナス マイナス3 たす 7");
    EXPECT_TRUE(set["B"].isReadByAnother());
    EXPECT_FALSE(set["A"].isReadByAnother());
    EXPECT_EQ(set["C"].spokenText(), ""); // an empty card place says nothing
    set["C"].setPicture(&cards::card(-4));
    EXPECT_EQ(set["C"].spokenText(), "ハートの4 マイナス4");
    EXPECT_TRUE(set["C"].isCardPlace());
}

// Every change of what a panel says reaches its observer and counts once, a clear included, on
// the panel that speaks it; what changes nothing raises nothing.
TEST(SpokenText, EveryChangeIsHeardOnceAClearIncluded) {
    constexpr ControlRow rows[] = {
        {.name = "A", .kind = Kind::Panel, .place = {0, 0, 100, 100}, .spoken = "答え"},
        {.name = "B", .kind = Kind::Panel, .place = {0, 0, 100, 100}},
        {.name = "C", .kind = Kind::CardPlace, .place = {0, 0, 100, 100}},
    };
    const layout::WindowLayout window{
        .name = "W", .title = "W", .client = {200, 200}, .background = 0, .controls = rows};
    FixedMeasure measure;
    panels::PanelSet set(window, measure);
    Panel* group[] = {&set["A"], &set["B"]};
    Panel::readTogether(group);
    struct Counter final : panels::PanelObserver {
        void shownChanged() override {}
        void spokenChanged() override { ++heard; }
        int heard = 0;
    } a, c;
    set["A"].setObserver(&a);
    set["C"].setObserver(&c);
    const struct {
        const char* what;
        std::function<void()> change;
        int heardOnA;
        int heardOnC;
    } steps[] = {
        {"a line", [&] { set["A"].printLine("5"); }, 1, 0},
        {"a line on the panel read with it", [&] { set["B"].printLine("7"); }, 1, 0},
        {"a clear", [&] { set["A"].clear(); }, 1, 0},
        {"a clear of the other", [&] { set["B"].clear(); }, 1, 0},
        {"a clear of nothing", [&] { set["A"].clear(); }, 0, 0},
        {"a card", [&] { set["C"].setPicture(&cards::card(2)); }, 0, 1},
        {"the same card", [&] { set["C"].setPicture(&cards::card(2)); }, 0, 0},
        {"no card", [&] { set["C"].setPicture(nullptr); }, 0, 1},
    };
    for (const auto& step : steps) {
        a.heard = c.heard = 0;
        const unsigned long before = set["A"].spokenRevision();
        step.change();
        EXPECT_EQ(a.heard, step.heardOnA) << step.what;
        EXPECT_EQ(c.heard, step.heardOnC) << step.what;
        EXPECT_EQ(set["A"].spokenRevision() - before, static_cast<unsigned long>(step.heardOnA))
            << step.what;
    }
}
