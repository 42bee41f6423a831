#include "core/drill/elapsed_clock.h"

#include <gtest/gtest.h>

using drill::clockText;
using drill::ElapsedClock;

TEST(ClockText, MinutesAndSecondsEachAfterTheirBlank) {
    EXPECT_EQ(clockText(7), " 0分 7秒");
    EXPECT_EQ(clockText(59), " 0分 59秒");
    EXPECT_EQ(clockText(60), " 1分 0秒");
    EXPECT_EQ(clockText(135), " 2分 15秒");
    EXPECT_EQ(clockText(720), " 12分 0秒");
    EXPECT_EQ(clockText(32768), " 546分 8秒");
}

TEST(ElapsedClock, WholeSecondsSinceTheStart) {
    const struct {
        float start, now;
        long seconds;
    } cases[] = {
        {36000.0f, 36000.0f, 0}, {36000.0f, 36059.9f, 59}, {36000.0f, 36060.0f, 60},
        {100.5f, 101.4f, 0},     {100.5f, 101.5f, 1},      {0.0f, 86399.9f, 86399},
    };
    for (const auto& c : cases) {
        ElapsedClock clock;
        clock.restart(c.start);
        EXPECT_EQ(clock.elapsed(c.now), c.seconds) << c.start << " " << c.now;
    }
}

TEST(ElapsedClock, AcrossMidnightCountsOnWithoutGoingNegative) {
    ElapsedClock clock;
    const float start = 86390.0f; // 23:59:50
    clock.restart(start);
    EXPECT_EQ(clock.elapsed(86399.0f), 9);
    EXPECT_EQ(clock.elapsed(10.0f), 20); // 00:00:10
    EXPECT_EQ(clock.elapsed(70.0f), 80);
}

TEST(ElapsedClock, PastTheSixteenBitRangeAndOverSeveralDays) {
    ElapsedClock clock;
    const float start = 1000.0f;
    clock.restart(start);
    EXPECT_EQ(clock.elapsed(start + 32767.0f), 32767);
    EXPECT_EQ(clock.elapsed(start + 32768.0f), 32768);
    EXPECT_EQ(clock.elapsed(80000.0f), 79000);
    EXPECT_EQ(clock.elapsed(500.0f), 86400 - 500); // first midnight
    EXPECT_EQ(clock.elapsed(60000.0f), 86400 + 59000);
    EXPECT_EQ(clock.elapsed(20.0f), 2 * 86400 - 980); // second midnight
}

TEST(ElapsedClock, ClockSetBackALittleShowsZeroNotANegativeTime) {
    ElapsedClock clock;
    clock.restart(5000.0f);
    EXPECT_EQ(clock.elapsed(4990.0f), 0);
}

TEST(ElapsedClock, RestartForgetsTheMidnightsOfTheLastRun) {
    ElapsedClock clock;
    clock.restart(86000.0f);
    EXPECT_EQ(clock.elapsed(100.0f), 500);
    clock.restart(200.0f);
    EXPECT_EQ(clock.elapsed(260.0f), 60);
}
