// The menu as the learner sees it, compared with reviewed images.
#include "testing/approval.h"
#include "testing/desktop_run.h"
#include "testing/scripted_draws.h"
#include "testing/set_time_of_day.h"

#include <gtest/gtest.h>

TEST(MenuWindowLook, BeforeAndAfterTheFirstCards) {
    ScriptedDraws draws;
    SetTimeOfDay time;
    DesktopRun run(draws, time);
    QWidget& menu = run.menu();
    EXPECT_TRUE(matchesApproved(renderedImage(menu), "menu-start"));

    for (int v : {-5, 0, 4}) { // a red five, the joker and a black four: sum -1
        draws.addIndex(v + 5, 11);
    }
    run.tick("初期メニュー");
    EXPECT_TRUE(matchesApproved(renderedImage(menu), "menu-cards"));
}
