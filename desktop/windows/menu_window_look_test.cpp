// The menu as the learner sees it, compared with reviewed images.
#include "desktop/windows/menu_window.h"
#include "testing/approval.h"
#include "testing/scripted_draws.h"
#include "testing/set_time_of_day.h"

#include <gtest/gtest.h>

TEST(MenuWindowLook, BeforeAndAfterTheFirstCards) {
    ScriptedDraws draws;
    SetTimeOfDay time;
    desktop::MenuWindow menu(draws, time);
    EXPECT_TRUE(matchesApproved(renderedImage(menu), "menu-start"));

    for (int v : {-5, 0, 4}) { // a red five, the joker and a black four: sum -1
        draws.addIndex(v + 5, 11);
    }
    menu.demoTick();
    EXPECT_TRUE(matchesApproved(renderedImage(menu), "menu-cards"));
}
