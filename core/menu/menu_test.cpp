#include "core/menu/menu.h"
#include "testing/fixed_measure.h"
#include "testing/scripted_draws.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

TEST(Menu, ButtonsOpenTheExplanationAndTheDrillAndEndTheProgram) {
    using host::Request;
    const struct {
        const char* button; // as the learner reads it
        Request asked;
    } cases[] = {
        {"Command1", host::openWindow("説明ページ")}, // 考え方の説明を見る
        {"Command2", host::openWindow("Form1")},      // 練習問題をする
        {"Command3", host::endProgram},               // 終了する
    };
    for (const auto& c : cases) {
        ScriptedDraws draws;
        FixedMeasure measure;
        menu::Menu menu(draws, measure);
        EXPECT_EQ(menu.press(c.button), c.asked) << c.button;
        EXPECT_EQ(draws.taken(), 0) << c.button; // opening a window draws nothing by itself
    }
}
