#include "core/panels/panel.h"
#include "desktop/kit/fonts.h"
#include "desktop/kit/picture_panel.h"
#include "desktop/kit/qt_text_measure.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

using desktop::PicturePanel;
using layout::Border;
using layout::ControlRow;
using layout::Kind;

namespace {

// A 36-pt panel like the answer panel: bordered, 121 × 57.
constexpr ControlRow answerLike{.name = "Picture4",
                                .kind = Kind::Panel,
                                .place = {0, 0, 121, 57},
                                .font = {36},
                                .text = 0x000080,
                                .back = 0xFFFFFF,
                                .border = Border::Sunken};

// A panel as the windows build it: the core's panel, drawn by a widget in its place and font.
class PanelTest : public ::testing::Test {
  protected:
    PanelTest() {
        view.setGeometry(0, 0, 121, 57);
        view.setFont(desktop::layoutFont(answerLike.font));
    }

    QImage shown() { return view.grab().toImage(); }

    desktop::QtTextMeasure measure;
    panels::Panel model{answerLike, answerLike.font, measure};
    PicturePanel view{model};
};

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

// Lets every queued look and paint run.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Counts the paints the panel gets.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

} // namespace

TEST_F(PanelTest, TooWideLineIsCutAtTheEdgeAndTheBorderStaysWhole) {
    model.printLine(std::string(40, '8'));
    const QImage image = shown();
    // The border stays whole on the right, where the long line is cut.
    EXPECT_NE(image.pixelColor(120, 28), QColor(0x000080));
    EXPECT_TRUE(hasColour(image, QRect(100, 2, 19, 40), QColor(0x000080)));
}

TEST_F(PanelTest, ALongLineIsCondensedToShowWhole) {
    model.printLine("+(+ 8)"); // its ink is wider than the 117 inner pixels at 48 px
    ASSERT_LT(model.lines()[0].stretch, 1.0);
    EXPECT_TRUE(view.showsWhole(view.lines()[0]));
    const QImage image = shown();
    EXPECT_TRUE(hasColour(image, QRect(100, 2, 17, 50), QColor(0x000040).lighter(100)) ||
                hasColour(image, QRect(100, 2, 17, 50), QColor(0x000080)));
}

TEST_F(PanelTest, EachLineKeepsTheColourItWasPrintedIn) {
    model.printLine("1");
    model.setTextColour(0xFF0000);
    model.printLine("2"); // below the inner area: not drawn
    const QImage image = shown();
    const int line = view.lineHeight();
    EXPECT_TRUE(hasColour(image, QRect(2, 2, 40, line), QColor(0x000080)));
    EXPECT_FALSE(hasColour(image, QRect(2, 2, 40, line), QColor(0xFF0000)));
}

TEST_F(PanelTest, RepaintAfterBeingCoveredShowsTheSameText) {
    model.printLine("45");
    const QImage first = shown();
    const QImage again = shown(); // a fresh paint from what the panel keeps
    EXPECT_EQ(first, again);
    EXPECT_TRUE(hasColour(again, view.innerRect(), QColor(0x000080)));
}

TEST_F(PanelTest, ReadsBackWhatTheCorePrintedInQtTerms) {
    model.printNumber(-7);
    EXPECT_EQ(view.texts(), QStringList{"-7 "});
    EXPECT_EQ(view.lines()[0].colour, QColor(0x000080));
    EXPECT_EQ(view.innerRect(), QRect(2, 2, 117, 53));
    EXPECT_EQ(view.lineHeight(), QFontMetrics(desktop::layoutFont(36)).height());
}

// Nothing is drawn again while nothing changes: a handler that clears a panel and prints the same
// text costs no paint; a real change costs one.
TEST_F(PanelTest, DrawsAgainOnlyWhenWhatItShowsChanged) {
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    model.printLine("3");
    view.refresh();
    settle();
    PaintCounter counter;
    view.installEventFilter(&counter);

    model.clear();
    model.printLine("3");
    view.refresh();
    settle();
    EXPECT_EQ(counter.paints, 0);

    model.clear();
    model.printLine("4");
    view.refresh();
    settle();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(view.texts(), QStringList{"4"});
    view.removeEventFilter(&counter);
}

TEST(PanelPicture, PictureIsDrawnUnscaledAtInnerTopLeftAndCutAtTheEdges) {
    constexpr ControlRow place{.name = "Picture3",
                               .kind = Kind::CardPlace,
                               .place = {0, 0, 105, 145},
                               .back = 0xC0FFFF,
                               .border = Border::Sunken};
    desktop::QtTextMeasure measure;
    panels::Panel model(place, {}, measure);
    PicturePanel view(model);
    view.setGeometry(0, 0, 105, 145);
    model.setPicture(&cards::card(-5));
    const QImage image = view.grab().toImage();
    // The card's white face fills the inner area; no background shows at the right or bottom.
    EXPECT_EQ(image.pixelColor(60, 6), QColor(Qt::white));
    for (int y = 10; y < 140; y += 10) {
        EXPECT_NE(image.pixelColor(102, y), QColor(0xC0FFFF)) << y;
    }
    for (int x = 10; x < 100; x += 10) {
        EXPECT_NE(image.pixelColor(x, 142), QColor(0xC0FFFF)) << x;
    }
    model.setPicture(nullptr);
    EXPECT_EQ(view.grab().toImage().pixelColor(60, 70), QColor(0xC0FFFF));
}
