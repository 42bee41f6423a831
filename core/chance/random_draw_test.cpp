/*
 * Checks how a draw becomes an index, at the edges and in between, and that the default-seeded
 * sequence repeats, stays in range and spreads evenly.
 */
#include "core/chance/random_draw.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using chance::indexFor;
using chance::MersenneSequence;

TEST(RandomDraw, IndexStaysBelowNForTheLargestValueBelowOne) {
    const double justBelowOne = std::nextafter(1.0, 0.0);
    for (int n : {1, 2, 3, 7, 10, 11, 1000, 1 << 20, 2147483647}) {
        EXPECT_EQ(indexFor(justBelowOne, n), n - 1) << n;
        EXPECT_EQ(indexFor(0.0, n), 0) << n;
    }
}

TEST(RandomDraw, IndexIsTheIntegerPartOfTheScaledDraw) {
    EXPECT_EQ(indexFor(0.5, 11), 5);
    // 0.0999 * 10 is 0.999 and floors to 0, while 0.1 * 10 rounds to exactly 1.0 and gives 1.
    EXPECT_EQ(indexFor(0.0999, 10), 0);
    EXPECT_EQ(indexFor(0.1, 10), 1);
    EXPECT_EQ(indexFor(6.0 / 7.0, 7), 6);
}

TEST(RandomDraw, SequenceIsTheSameInEveryRunAndStaysInHalfOpenUnitInterval) {
    MersenneSequence first;
    MersenneSequence second;
    for (int i = 0; i < 100000; ++i) {
        const double a = first.draw();
        ASSERT_EQ(a, second.draw()) << i;
        ASSERT_GE(a, 0.0);
        ASSERT_LT(a, 1.0);
    }
}

TEST(RandomDraw, SequenceCoversEveryCardValueEvenly) {
    MersenneSequence sequence;
    std::array<int, 11> counts{};
    const int draws = 110000;
    for (int i = 0; i < draws; ++i) {
        ++counts[chance::drawIndex(sequence, 11)];
    }
    // The even share is 10000, so each count may lie between 9000 and 11000; the seed is fixed, so
    // the outcome does not vary between runs.
    for (int count : counts) {
        EXPECT_NEAR(count, draws / 11, draws / 11 / 10); // within 10 % of an even share
    }
}
