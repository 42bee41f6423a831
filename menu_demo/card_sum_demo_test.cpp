#include "display/card_pictures.h"
#include "display/colours.h"
#include "menu_demo/card_sum_demo.h"
#include "testing/scripted_draws.h"

#include <gtest/gtest.h>
#include <memory>

using display::card;
using display::PicturePanel;
using menu_demo::CardSumDemo;

namespace {

class CardSumDemoTest : public ::testing::Test {
  protected:
    CardSumDemoTest() {
        for (auto& p : places) {
            p = std::make_unique<PicturePanel>();
        }
        for (auto& c : cells) {
            c = std::make_unique<PicturePanel>();
        }
        cells[3]->setTextColour(QColor(Qt::black));
        cells[4]->setTextColour(QColor(0x800080));
    }

    // Draws giving the card values a, b, c.
    void script(int a, int b, int c) {
        for (int v : {a, b, c}) {
            draws.addIndex(v + 5, 11);
        }
    }

    CardSumDemo demo() {
        return CardSumDemo(
            draws, {places[0].get(), places[1].get(), places[2].get()},
            {cells[0].get(), cells[1].get(), cells[2].get(), cells[3].get(), cells[4].get()});
    }

    ScriptedDraws draws;
    std::array<std::unique_ptr<PicturePanel>, 3> places;
    std::array<std::unique_ptr<PicturePanel>, 5> cells;
};

} // namespace

TEST_F(CardSumDemoTest, TickShowsThreeFacesTheirSignedValuesAndTheSum) {
    const struct {
        int a, b, c;
        const char *ta, *tb, *tc, *sum;
    } cases[] = {
        {4, -2, 1, "+ 4", "-2", "+ 1", " 3"},  {0, 0, 0, "+ 0", "+ 0", "+ 0", " 0"},
        {-5, -5, -5, "-5", "-5", "-5", "-15"}, {5, 5, 5, "+ 5", "+ 5", "+ 5", " 15"},
        {-1, 3, -4, "-1", "+ 3", "-4", "-2"},
    };
    CardSumDemo sut = demo();
    for (const auto& c : cases) {
        script(c.a, c.b, c.c);
        sut.tick();
        EXPECT_EQ(places[0]->picture(), &card(c.a));
        EXPECT_EQ(places[1]->picture(), &card(c.b));
        EXPECT_EQ(places[2]->picture(), &card(c.c));
        EXPECT_EQ(cells[0]->texts(), QStringList{c.ta});
        EXPECT_EQ(cells[1]->texts(), QStringList{c.tb});
        EXPECT_EQ(cells[2]->texts(), QStringList{c.tc});
        EXPECT_EQ(cells[3]->texts(), QStringList{"＝"});
        EXPECT_EQ(cells[4]->texts(), QStringList{c.sum});
        const int values[] = {c.a, c.b, c.c};
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(cells[j]->lines()[0].colour,
                      values[j] < 0 ? QColor(0xFF0000) : QColor(Qt::black));
        }
        EXPECT_EQ(cells[3]->lines()[0].colour, QColor(Qt::black));
        EXPECT_EQ(cells[4]->lines()[0].colour, QColor(0x800080)); // the sum keeps its own colour
    }
    EXPECT_EQ(draws.taken(), 15);
}

TEST_F(CardSumDemoTest, DrawOfZeroIsTheLowestCardAndDrawJustBelowOneTheHighest) {
    draws.add(0.0);
    draws.add(std::nextafter(1.0, 0.0));
    draws.add(0.5);
    demo().tick();
    EXPECT_EQ(places[0]->picture(), &card(-5));
    EXPECT_EQ(places[1]->picture(), &card(5));
    EXPECT_EQ(places[2]->picture(), &card(0)); // the joker
    EXPECT_EQ(cells[2]->texts(), QStringList{"+ 0"});
}

TEST_F(CardSumDemoTest, EveryTickReplacesTheWholeDisplay) {
    CardSumDemo sut = demo();
    script(-3, -3, -3);
    sut.tick();
    script(2, 2, 2);
    sut.tick();
    for (const auto& cell : cells) {
        EXPECT_EQ(cell->lines().size(), 1u);
    }
    EXPECT_EQ(cells[0]->lines()[0].colour, QColor(Qt::black));
    EXPECT_EQ(cells[4]->texts(), QStringList{" 6"});
}
