/*
 * Checks each card from -5 to +5 against a hand-written table of spoken name and picture name,
 * then checks that values outside that range end the process.
 */
#include "core/cards/card.h"

#include <gtest/gtest.h>

TEST(Cards, EveryCardHasItsSuitRankValueAndFace) {
    const struct {
        int value;
        const char* spoken;
        const char* picture;
    } cases[] = {
        {-5, "ハートの5 マイナス5", "minus5"},      {-4, "ハートの4 マイナス4", "minus4"},
        {-3, "ダイヤの3 マイナス3", "minus3"},      {-2, "ダイヤの2 マイナス2", "minus2"},
        {-1, "ハートのエース マイナス1", "minus1"}, {0, "ジョーカー 0", "joker"},
        {1, "スペードのエース プラス1", "plus1"},   {2, "クラブの2 プラス2", "plus2"},
        {3, "スペードの3 プラス3", "plus3"},        {4, "スペードの4 プラス4", "plus4"},
        {5, "クラブの5 プラス5", "plus5"},
    };
    for (const auto& c : cases) {
        const cards::Card& card = cards::card(c.value);
        EXPECT_EQ(card.value(), c.value);
        EXPECT_EQ(card.spokenName(), c.spoken) << c.value;
        EXPECT_EQ(card.pictureName(), c.picture) << c.value;
        EXPECT_EQ(&cards::card(c.value), &card); // one card a value, so it can be compared
    }
}

#if GTEST_HAS_DEATH_TEST // not in WebAssembly, which has no process of its own to end
// 6 and -6 lie one step past either end, so a bound that is off by one shows here; card() has to
// abort before it indexes its array.
TEST(CardsDeathTest, AValueOutsideTheSetIsAFault) {
    EXPECT_DEATH(cards::card(6), "");
    EXPECT_DEATH(cards::card(-6), "");
}
#endif
