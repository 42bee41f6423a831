/*
 * Tests PicturePanel both by what it keeps (lines, print position, colours, picture) and by what
 * it paints, grabbed as an image and probed for exact colours. The probes use panel coordinates as
 * image coordinates, which needs a device pixel ratio of 1. Tests that print several large lines
 * and expect all of them back first make the panel taller, since a line starting below the inner
 * area is not kept.
 */
#include "display/card_pictures.h"
#include "display/colours.h"
#include "display/fonts.h"
#include "display/picture_panel.h"

#include <QImage>
#include <gtest/gtest.h>

using display::PicturePanel;

namespace {

// A 36-pt panel like the answer panel: bordered, 121 × 57.
class PanelTest : public ::testing::Test {
  protected:
    PanelTest() {
        panel.setGeometry(0, 0, 121, 57);
        panel.setFont(display::layoutFont(36));
        panel.setBorder(PicturePanel::Border::Sunken);
        panel.setBackground(Qt::white);
        // Differs from both the white background and the default black text, so finding it shows
        // that the set colour was used.
        panel.setTextColour(QColor(0x000080));
    }

    // Renders through paintEvent, so the panel need not be on screen.
    QImage shown() { return panel.grab().toImage(); }

    PicturePanel panel;
};

// Needs one exact match, so blended pixels at glyph edges do not count. The bounds are inclusive,
// as QRect's bottom and right are its last row and column.
bool hasColour(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

TEST_F(PanelTest, EachPrintMovesOneLineDownFromTheInnerTopLeft) {
    panel.resize(121, 200); // room for three lines
    const int line = panel.lineHeight();
    EXPECT_EQ(panel.innerRect(), QRect(2, 2, 117, 196));
    EXPECT_EQ(panel.printTop(), 0);
    panel.printLine("12");
    // An empty line still takes a full line of height.
    panel.printLine("");
    panel.printLine("3");
    ASSERT_EQ(panel.lines().size(), 3u);
    EXPECT_EQ(panel.lines()[0].top, 0);
    EXPECT_EQ(panel.lines()[1].top, line);
    EXPECT_EQ(panel.lines()[2].top, 2 * line);
    EXPECT_EQ(panel.printTop(), 3 * line);
}

TEST_F(PanelTest, TooWideLineIsCutAtTheEdgeAndTheNextPrintIsStillOneLineLower) {
    // Forty digits at this size are far wider than the inner 117 pixels even at the narrowest
    // stretch, so the line has to be cut.
    panel.printLine(QString(40, '8'));
    panel.printLine("1");
    EXPECT_EQ(panel.lines()[1].top, panel.lineHeight());

    const QImage image = shown();
    // The border stays whole on the right, where the long line is cut.
    const QColor borderRight = image.pixelColor(120, 28);
    EXPECT_NE(borderRight, QColor(0x000080));
    // The inner area ends at column 118, so this strip is its last 19 columns: the text must run
    // up to the cut rather than stop short.
    EXPECT_TRUE(hasColour(image, QRect(100, 2, 19, 40), QColor(0x000080)));
}

TEST_F(PanelTest, PrintNumberEndsWithOneBlank) {
    panel.resize(121, 200); // room for three lines
    panel.printNumber(0);
    panel.printNumber(-7);
    panel.printNumber(32767);
    // The leading blank stands where a minus would be; the trailing one is what printNumber adds.
    EXPECT_EQ(panel.texts(), QStringList({" 0 ", "-7 ", " 32767 "}));
}

TEST_F(PanelTest, ColourChangeAffectsOnlyLaterText) {
    panel.printLine("1");
    panel.setTextColour(display::colours::lightRed);
    panel.printLine("2");
    EXPECT_EQ(panel.lines()[0].colour, QColor(0x000080));
    EXPECT_EQ(panel.lines()[1].colour, QColor(0xFF0000));

    const QImage image = shown();
    const int line = panel.lineHeight();
    EXPECT_TRUE(hasColour(image, QRect(2, 2, 40, line), QColor(0x000080)));
    // The strip ends one row above the second line's top, so red found here would mean the new
    // colour had reached the earlier line.
    EXPECT_FALSE(hasColour(image, QRect(2, 2, 40, line), QColor(0xFF0000)));
}

TEST_F(PanelTest, ClearErasesTextReturnsToTopButKeepsColourAndPicture) {
    panel.setTextColour(display::colours::lightBlue);
    panel.setPicture(&display::card(3));
    panel.printLine("abc");
    panel.clear();
    EXPECT_TRUE(panel.lines().empty());
    EXPECT_EQ(panel.printTop(), 0);
    EXPECT_EQ(panel.textColour(), display::colours::lightBlue);
    // Comparing addresses works because card() returns the same object for the same value.
    EXPECT_EQ(panel.picture(), &display::card(3));
    panel.printLine("x");
    EXPECT_EQ(panel.lines()[0].top, 0);
}

TEST_F(PanelTest, RepaintAfterBeingCoveredShowsTheSameText) {
    panel.printLine("45");
    const QImage first = shown();
    const QImage again = shown(); // a fresh paint from what the panel keeps
    EXPECT_EQ(first, again);
    EXPECT_TRUE(hasColour(again, panel.innerRect(), QColor(0x000080)));
}

// The inner area is 101 by 141, smaller than the 108 by 150 card, so the picture is cut on the
// right and at the bottom.
TEST(PanelPicture, PictureIsDrawnUnscaledAtInnerTopLeftAndCutAtTheEdges) {
    PicturePanel panel;
    panel.setGeometry(0, 0, 105, 145);
    panel.setBorder(PicturePanel::Border::Sunken);
    panel.setBackground(QColor(0xC0FFFF));
    panel.setPicture(&display::card(-5));
    const QImage image = panel.grab().toImage();
    // The card's white face fills the inner area; no background shows at the right or bottom.
    EXPECT_EQ(image.pixelColor(60, 6), QColor(Qt::white));
    // Column 102 and row 142 are the last ones inside the border; a picture shrunk or placed
    // wrongly would leave background there.
    for (int y = 10; y < 140; y += 10) {
        EXPECT_NE(image.pixelColor(102, y), QColor(0xC0FFFF)) << y;
    }
    for (int x = 10; x < 100; x += 10) {
        EXPECT_NE(image.pixelColor(x, 142), QColor(0xC0FFFF)) << x;
    }
    // Without a picture the fill shows through, so nothing of the old card is left behind.
    panel.setPicture(nullptr);
    EXPECT_EQ(panel.grab().toImage().pixelColor(60, 70), QColor(0xC0FFFF));
}

TEST_F(PanelTest, LinesBelowThePanelMoveThePrintPositionButAreNotKept) {
    const int line = panel.lineHeight();
    for (int i = 0; i < 1000; ++i) {
        panel.printLine("7");
    }
    EXPECT_EQ(panel.printTop(), 1000 * line);
    // Division rounded up: with an inner height of 53 and a line of 48, tops 0 and 48 both start
    // inside, and (53 + 47) / 48 gives 2.
    const int visible = (panel.innerRect().height() + line - 1) / line; // partly shown lines too
    EXPECT_EQ(static_cast<int>(panel.lines().size()), visible);
    EXPECT_LT(panel.lines().back().top, panel.innerRect().height());
    // The print position is now far below the panel, so the next line is kept only if clear()
    // takes it back to the top.
    panel.clear();
    panel.printLine("8");
    EXPECT_EQ(panel.texts(), QStringList{"8"});
}
