// The drill window as the learner sees it, compared with reviewed images.
#include "core/rules/random_draw.h"
#include "desktop/windows/drill_window.h"
#include "testing/approval.h"
#include "testing/drive.h"
#include "testing/scripted_draws.h"
#include "testing/set_time_of_day.h"

#include <gtest/gtest.h>

namespace {

class DrillWindowLook : public ::testing::Test {
  protected:
    // A basic problem of the two terms +(+ 8) and -(- 3): the widest bracket form, answer 11.
    void startBracketProblem() {
        for (int d : {8, 3, 0, 0, 0}) {
            draws.addIndex(d, 10);
        }
        draws.addIndex(0, 10);
        draws.addIndex(7, 10);
        click(window, "Command18");
        time.pass(125.4);
        window.clockTick();
    }

    ScriptedDraws draws;
    SetTimeOfDay time{36000.0};
    desktop::DrillWindow window{draws, time};
};

} // namespace

TEST_F(DrillWindowLook, Fresh) {
    EXPECT_TRUE(matchesApproved(renderedImage(window), "drill-fresh"));
}

TEST_F(DrillWindowLook, AfterABasicStart) {
    startBracketProblem();
    EXPECT_TRUE(matchesApproved(renderedImage(window), "drill-started"));
}

TEST_F(DrillWindowLook, AfterAWrongCheckThenARightOne) {
    startBracketProblem();
    click(window, "Command7"); // 1
    click(window, "Command4");
    EXPECT_TRUE(matchesApproved(renderedImage(window), "drill-wrong"));
    click(window, "Command7"); // 11
    click(window, "Command4");
    EXPECT_TRUE(matchesApproved(renderedImage(window), "drill-right"));
}

TEST_F(DrillWindowLook, WithTheHint) {
    startBracketProblem();
    click(window, "Command19");
    EXPECT_TRUE(matchesApproved(renderedImage(window), "drill-hint"));
}

TEST(DrillWindowLookLongRun, ThreeDigitProblemNumberAndALongAnswer) {
    chance::MersenneSequence sequence;
    SetTimeOfDay time{36000.0};
    desktop::DrillWindow window{sequence, time};
    click(window, "Command1");
    for (int i = 0; i < 122; ++i) {
        click(window, "Command2");
    }
    for (const char* key : {"Command6", "Command14", "Command15", "Command16", "Command7",
                            "Command11", "Command13", "Command8", "Command10", "Command12"}) {
        click(window, key);
    }
    time.pass(3599.0);
    window.clockTick();
    EXPECT_TRUE(matchesApproved(renderedImage(window), "drill-long-run"));
}
