#include "core/cards/card.h"
#include "core/menu/menu.h"
#include "testing/fixed_measure.h"
#include "testing/scripted_draws.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using cards::card;
using Lines = std::vector<std::string>;

namespace {

class CardSumDemoTest : public ::testing::Test {
  protected:
    // Draws giving the card values a, b, c.
    void script(int a, int b, int c) {
        for (int v : {a, b, c}) {
            draws.addIndex(v + 5, 11);
        }
    }
    const panels::Panel& place(int k) {
        return menu.panels()[std::string("Picture") + std::to_string(k + 3)];
    }
    const panels::Panel& cell(int j) {
        return menu.panels()["Picture6(" + std::to_string(j) + ")"];
    }

    ScriptedDraws draws;
    FixedMeasure measure;
    menu::Menu menu{draws, measure};
};

} // namespace

TEST_F(CardSumDemoTest, NothingShowsBeforeTheFirstTick) {
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(place(k).picture(), nullptr) << k;
    }
    for (int j = 0; j < 5; ++j) {
        EXPECT_TRUE(cell(j).lines().empty()) << j;
    }
    EXPECT_EQ(draws.taken(), 0);
}

TEST_F(CardSumDemoTest, TickShowsThreeFacesTheirSignedValuesAndTheSum) {
    const struct {
        int a, b, c;
        const char *ta, *tb, *tc, *sum;
    } cases[] = {
        {4, -2, 1, "+ 4", "-2", "+ 1", " 3"},  {0, 0, 0, "+ 0", "+ 0", "+ 0", " 0"},
        {-5, -5, -5, "-5", "-5", "-5", "-15"}, {5, 5, 5, "+ 5", "+ 5", "+ 5", " 15"},
        {-1, 3, -4, "-1", "+ 3", "-4", "-2"},
    };
    for (const auto& c : cases) {
        script(c.a, c.b, c.c);
        menu.tick();
        EXPECT_EQ(place(0).picture(), &card(c.a));
        EXPECT_EQ(place(1).picture(), &card(c.b));
        EXPECT_EQ(place(2).picture(), &card(c.c));
        EXPECT_EQ(cell(0).texts(), Lines{c.ta});
        EXPECT_EQ(cell(1).texts(), Lines{c.tb});
        EXPECT_EQ(cell(2).texts(), Lines{c.tc});
        EXPECT_EQ(cell(3).texts(), Lines{"＝"});
        EXPECT_EQ(cell(4).texts(), Lines{c.sum});
        const int values[] = {c.a, c.b, c.c};
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(cell(j).lines()[0].colour, values[j] < 0 ? 0xFF0000u : 0x000000u);
        }
        EXPECT_EQ(cell(3).lines()[0].colour, 0x000000u);
        EXPECT_EQ(cell(4).lines()[0].colour, 0x800080u); // the sum keeps its own colour
    }
    EXPECT_EQ(draws.taken(), 15);
}

TEST_F(CardSumDemoTest, DrawOfZeroIsTheLowestCardAndDrawJustBelowOneTheHighest) {
    draws.add(0.0);
    draws.add(std::nextafter(1.0, 0.0));
    draws.add(0.5);
    menu.tick();
    EXPECT_EQ(place(0).picture(), &card(-5));
    EXPECT_EQ(place(1).picture(), &card(5));
    EXPECT_EQ(place(2).picture(), &card(0)); // the joker
    EXPECT_EQ(cell(2).texts(), Lines{"+ 0"});
}

TEST_F(CardSumDemoTest, EveryTickReplacesTheWholeDisplay) {
    script(-3, -3, -3);
    menu.tick();
    script(2, 2, 2);
    menu.tick();
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(cell(j).lines().size(), 1u);
    }
    EXPECT_EQ(cell(0).lines()[0].colour, 0x000000u);
    EXPECT_EQ(cell(4).texts(), Lines{" 6"});
}

TEST_F(CardSumDemoTest, TheCellsAreHeardAsOneSumAndTheCardsByName) {
    script(-4, 0, 5);
    menu.tick();
    EXPECT_EQ(cell(0).spokenText(), "カードの和 マイナス4 プラス0 プラス5 イコール 1");
    EXPECT_EQ(place(0).spokenText(), "ハートの4 マイナス4");
    EXPECT_EQ(place(1).spokenText(), "ジョーカー 0");
    EXPECT_EQ(place(2).spokenText(), "クラブの5 プラス5");
}
