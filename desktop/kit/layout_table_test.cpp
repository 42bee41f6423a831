#include "desktop/kit/fonts.h"
#include "desktop/kit/layout_table.h"
#include "desktop/kit/qt_text_measure.h"
#include "desktop/kit/shape.h"
#include "testing/approval.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace desktop;
using namespace layout;

namespace {

constexpr ControlRow sampleControls[] = {
    {.name = "Label1",
     .kind = Kind::Label,
     .place = {10, 10, 80, 20},
     .font = {15.75, bold},
     .text = 0x800080,
     .back = 0xFFFFC0,
     .caption = "解答欄",
     .wordWrap = true},
    {.name = "Command1",
     .kind = Kind::Button,
     .place = {100, 10, 90, 30},
     .font = {14.25, bold},
     .caption = "答え合わせ"},
    {.name = "Shape1",
     .kind = Kind::FilledRect,
     .place = {0, 50, 200, 100},
     .back = 0xC0C0FF,
     .line = 0x8080FF,
     .lineWidth = 3},
    {.name = "Frame1", .kind = Kind::GroupBox, .place = {150, 60, 140, 120}, .back = 0xFFFFC0},
    {.name = "Picture9",
     .kind = Kind::Panel,
     .place = {16, 56, 73, 41},
     .font = {27.75},
     .back = 0xFFFFC0,
     .parent = "Frame1"},
    {.name = "Picture8",
     .kind = Kind::Panel,
     .place = {10, 160, 113, 41},
     .text = 0x008080,
     .back = 0xFFFFFF,
     .border = Border::Sunken},
};

constexpr const char* sampleFocus[] = {"Command1"};

constexpr WindowLayout sampleWindow{.name = "Sample",
                                    .title = "見本",
                                    .client = {300, 200},
                                    .background = 0xFFFFC0,
                                    .font = {24},
                                    .controls = sampleControls,
                                    .focusOrder = sampleFocus};

class LayoutTableTest : public ::testing::Test {
  protected:
    LayoutTableTest() {
        applyWindowLayout(window, sampleWindow);
        QPushButton* other = new QPushButton("other", &window); // first in the chain of children
        other->setObjectName("Other");
        buildLayout(window, sampleWindow, panels);
    }
    QtTextMeasure measure;
    panels::PanelSet panels{sampleWindow, measure};
    QWidget window;
};

} // namespace

TEST_F(LayoutTableTest, WindowTakesTitleSizeBackgroundAndFont) {
    EXPECT_EQ(window.windowTitle(), "見本");
    EXPECT_EQ(window.objectName(), "Sample");
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()); // not resizable
    EXPECT_EQ(renderedImage(window).pixelColor(295, 195),
              QColor(0xFFFFC0)); // the background, where no control lies
    EXPECT_EQ(window.font().pixelSize(), 32);
}

// The X11 window system is given a scalable icon at 16, 32, 64 and 128 pixels: the window's icon
// holds exactly what Qt's SVG icon engine draws from the application icon at those sizes.
TEST_F(LayoutTableTest, WindowIconIsTheApplicationIconAsTheSvgEngineDrawsIt) {
    const QIcon drawn(QStringLiteral(CARD_DRILL_ICON_SVG));
    ASSERT_FALSE(drawn.pixmap(16).isNull());
    const QIcon icon = window.windowIcon();
    ASSERT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
    for (const QSize& size : icon.availableSizes()) {
        const QImage expected = drawn.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32), expected)
            << size.width();
    }
}

TEST_F(LayoutTableTest, EveryRowBecomesAControlNamedAndPlacedAsWritten) {
    for (const ControlRow& row : sampleControls) {
        const QWidget& widget = control<QWidget>(window, row.name);
        EXPECT_EQ(widget.geometry(),
                  QRect(row.place.x, row.place.y, row.place.width, row.place.height))
            << row.name;
    }
    EXPECT_EQ(control<QWidget>(window, "Picture9").parentWidget()->objectName(), "Frame1");
}

TEST_F(LayoutTableTest, FontsAreGivenInPixelsAtFourThirdsOfThePoints) {
    const struct {
        const char* name;
        int pixels;
        bool bold;
    } cases[] = {{"Label1", 21, true}, {"Command1", 19, true}, {"Picture9", 37, false}};
    for (const auto& c : cases) {
        const QFont font = control<QWidget>(window, c.name).font();
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.name;
        EXPECT_EQ(font.bold(), c.bold) << c.name;
        EXPECT_EQ(font.families().first(), "ＭＳ Ｐゴシック") << c.name;
    }
    // A control without a font of its own writes in the window's.
    EXPECT_EQ(control<QWidget>(window, "Picture8").font().pixelSize(), 32);
}

TEST_F(LayoutTableTest, CaptionsColoursAndBordersAreAsWritten) {
    const auto& label = control<QLabel>(window, "Label1");
    EXPECT_EQ(label.text(), "解答欄");
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0x800080));
    // Wider than the button's face (2 px in from each side): shown on two lines, each in the face.
    const auto& button = control<QPushButton>(window, "Command1");
    const QStringList lines = button.text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.join(QString()), "答え合わせ");
    ASSERT_EQ(lines.size(), 2);
    for (const QString& line : lines) {
        EXPECT_LE(QFontMetricsF(button.font()).horizontalAdvance(line), 86) << line.toStdString();
    }

    const auto& shape = control<Shape>(window, "Shape1");
    EXPECT_EQ(shape.fill(), QColor(0xC0C0FF));
    EXPECT_EQ(shape.lineColour(), QColor(0x8080FF));
    EXPECT_EQ(shape.lineWidth(), 3);

    const auto& count = panel(window, "Picture8");
    EXPECT_EQ(count.border(), Border::Sunken);
    EXPECT_EQ(count.textColour(), QColor(0x008080));
    EXPECT_EQ(count.background(), QColor(0xFFFFFF));
    EXPECT_EQ(&count.model(), &panels["Picture8"]); // the panel draws the core's panel
}

TEST_F(LayoutTableTest, ShapesLieBehindTheControlsAndTakeNoClicks) {
    const QObjectList& children = window.children();
    const auto* shape = &control<QWidget>(window, "Shape1");
    // First child paints first: the background, then the shapes, then the controls.
    EXPECT_EQ(children.indexOf(&control<QWidget>(window, "Backdrop")), 0);
    EXPECT_EQ(children.indexOf(shape), 1);
    EXPECT_TRUE(shape->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(LayoutTableTest, FocusOrderStartsAtTheFirstNamedControl) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.focusWidget(), &control<QWidget>(window, "Command1"));
}

TEST(LayoutFonts, JapaneseTextHasGlyphsInTheChosenFace) {
    const QFont font = layoutFont(18);
    const QFontMetrics metrics(font);
    for (QChar c : QStringLiteral("正解です次の問題に挑戦しようトランプ＋－１")) {
        EXPECT_TRUE(metrics.inFont(c)) << int(c.unicode());
    }
}
