#include "core/menu/menu.h"
#include "testing/fixed_measure.h"
#include "testing/scripted_draws.h"
#include "testing/window_host_log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

TEST(Menu, ButtonsOpenTheExplanationAndTheDrillAndEndTheProgram) {
    const struct {
        const char* button; // as the learner reads it
        const char* asked;
    } cases[] = {
        {"Command1", "open explanation"}, // 考え方の説明を見る
        {"Command2", "open drill"},       // 練習問題をする
        {"Command3", "end program"},      // 終了する
    };
    for (const auto& c : cases) {
        ScriptedDraws draws;
        FixedMeasure measure;
        WindowHostLog host;
        menu::Menu menu(draws, measure, host);
        menu.press(c.button);
        EXPECT_EQ(host.asked, Lines{c.asked}) << c.button;
        EXPECT_EQ(draws.taken(), 0) << c.button; // opening a window draws nothing by itself
    }
}
