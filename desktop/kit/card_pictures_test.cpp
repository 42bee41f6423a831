/*
 * Draws card faces into memory images and judges them by their ink: which colour dominates, and
 * whether more pips give more of it. No stored pictures are needed, so a face may be redrawn as
 * long as these relations hold.
 */
#include "desktop/kit/card_pictures.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

using cards::card;

namespace {

QImage render(const cards::Card& face) {
    QImage image(desktop::cardSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    desktop::paintCard(painter, face, {0, 0}, Qt::white);
    return image;
}

// Counts the strongly red and the dark pixels of a face.
struct InkCount {
    int red = 0;
    int dark = 0;
};

InkCount inkOf(const QImage& image) {
    InkCount ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pale edge pixels count as neither colour: (230, 120, 120) is too light for red and
            // too bright for dark.
            if (c.red() > 160 && c.green() < 80 && c.blue() < 80) {
                ++ink.red;
            } else if (c.red() < 60 && c.green() < 60 && c.blue() < 60) {
                ++ink.dark;
            }
        }
    }
    return ink;
}

} // namespace

TEST(CardPictures, ElevenValidFacesOf108By150) {
    for (int v = -5; v <= 5; ++v) {
        QSvgRenderer renderer(desktop::cardResource(card(v)));
        // An invalid picture ends the test here, as its size would mean nothing.
        ASSERT_TRUE(renderer.isValid()) << v;
        EXPECT_EQ(renderer.defaultSize(), QSize(108, 150)) << v;
    }
}

TEST(CardPictures, NegativesAreRedCardsAndPositivesBlackCards) {
    for (int v = -5; v <= 5; ++v) {
        if (v == 0) {
            continue;
        }
        const InkCount ink = inkOf(render(card(v)));
        if (v < 0) {
            // The two limits leave a wide gap, so a few stray pixels of the other colour do not
            // fail a face.
            EXPECT_GT(ink.red, 300) << v;
            EXPECT_LT(ink.dark, 40) << v;
        } else {
            EXPECT_GT(ink.dark, 300) << v;
            EXPECT_LT(ink.red, 40) << v;
        }
    }
}

TEST(CardPictures, MorePipsMeanMoreInkWithinEachSuitColour) {
    // Only cards of one suit are compared, since pips of different shapes cover different areas.
    const auto red = [](int v) { return inkOf(render(card(v))).red; };
    const auto dark = [](int v) { return inkOf(render(card(v))).dark; };
    EXPECT_LT(red(-4), red(-5)); // four and five of hearts
    EXPECT_LT(red(-2), red(-3)); // two and three of diamonds
    EXPECT_LT(dark(3), dark(4)); // three and four of spades
}

TEST(CardPictures, JokerDiffersFromEveryOtherFace) {
    const QImage joker = render(card(0));
    // The samples take the lowest and highest value of each sign.
    for (int v : {-5, -1, 1, 5}) {
        EXPECT_NE(joker, render(card(v))) << v;
    }
}
