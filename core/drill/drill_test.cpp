#include "core/drill/drill.h"
#include "core/drill/drill_layout.h"
#include "testing/fixed_measure.h"
#include "testing/scripted_draws.h"
#include "testing/set_time_of_day.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

namespace {

constexpr layout::Rgb lightBlue = 0x0000FF;
constexpr layout::Rgb lightRed = 0xFF0000;
constexpr layout::Rgb black = 0x000000;

// The keypad's captions as the learner reads them: the first row is full-width.
const std::map<char, std::string> keyCaptions{
    {'+', "＋"}, {'-', "－"}, {'1', "１"}, {'2', "2"}, {'3', "3"}, {'4', "4"},
    {'5', "5"},  {'6', "6"},  {'7', "7"},  {'8', "8"}, {'9', "9"}, {'0', "0"},
};

// The name of the button whose caption shows that character.
std::string keyShowing(char character) {
    for (const layout::ControlRow& row : drill::drillWindow.controls) {
        if (row.kind == layout::Kind::Button && keyCaptions.at(character) == row.caption) {
            return row.name;
        }
    }
    ADD_FAILURE() << "no key shows " << character;
    return {};
}

class DrillTest : public ::testing::Test {
  protected:
    void click(const char* name) { drill.press(name); }
    // Types on the keypad, pressing the keys whose captions show these characters.
    void type(const char* keys) {
        for (const char* key = keys; *key; ++key) {
            drill.press(keyShowing(*key));
        }
    }
    // Scripts a basic problem of the two terms (magnitude, selector).
    void scriptBasic(int d1, int s1, int d2, int s2) {
        for (int d : {d1, d2, 0, 0, 0}) {
            draws.addIndex(d, 10);
        }
        draws.addIndex(s1, 10);
        draws.addIndex(s2, 10);
    }
    const panels::Panel& panel(const char* name) { return drill.panels()[name]; }
    Lines texts(const char* name) { return panel(name).texts(); }
    std::string firstLine(const char* name) {
        const Lines lines = texts(name);
        return lines.empty() ? std::string() : lines.front();
    }
    layout::Rgb colourOfLine(const char* name, std::size_t line) {
        return panel(name).lines().at(line).colour;
    }

    ScriptedDraws draws;
    SetTimeOfDay time{36000.0}; // 10:00:00
    FixedMeasure measure;
    record::RunRecord record{36000.0};
    drill::Drill drill{draws, time, measure, record};
};

} // namespace

TEST_F(DrillTest, NewWindowHasAllValuesAtZeroAndShowsNothing) {
    const auto& v = drill.values();
    EXPECT_EQ(v.kotae, "");
    EXPECT_EQ(v.seikai, 0);
    EXPECT_EQ(v.kaishi, 0.0f);
    EXPECT_EQ(v.keisoku, 0);
    EXPECT_EQ(v.shurui, 0);
    EXPECT_EQ(v.bango, 0);
    EXPECT_EQ(v.seitosu, 0);
    EXPECT_EQ(v.kousu, 0);
    for (auto term : v.kou) {
        EXPECT_EQ(term, 0);
    }
    drill.tick();
    for (const char* name : {"Picture6", "Picture7", "Picture8", "Picture4", "Picture5"}) {
        EXPECT_TRUE(texts(name).empty()) << name;
    }
}

TEST_F(DrillTest, BasicStartShowsProblemOneCountZeroAndTwoTerms) {
    scriptBasic(3, 7, 5, 5); // -(- 3) and +(- 5)
    click("Command18");
    EXPECT_EQ(draws.taken(), 7);
    EXPECT_EQ(texts("Picture6"), Lines{" 1 "});
    EXPECT_EQ(texts("Picture8"), Lines{" 0 "});
    EXPECT_EQ(texts("Picture2(0)"), Lines{"-(- 3)"});
    EXPECT_EQ(texts("Picture2(1)"), Lines{"+(- 5)"});
    for (const char* name : {"Picture2(2)", "Picture2(3)", "Picture2(4)"}) {
        EXPECT_EQ(texts(name), Lines{""}) << name;
    }
    const auto& v = drill.values();
    EXPECT_EQ(v.shurui, 2);
    EXPECT_EQ(v.keisoku, 1);
    EXPECT_EQ(v.kaishi, 36000.0f);
    EXPECT_EQ(v.kousu, 2);
    EXPECT_EQ(v.kou[1], 3);
    EXPECT_EQ(v.kou[2], -5);
    EXPECT_EQ(v.seikai, -2);
}

TEST_F(DrillTest, TypingAWrongAndThenARightAnswer) {
    scriptBasic(3, 1, 7, 2); // +  3 and +  7: 10
    click("Command18");
    type("1");
    EXPECT_EQ(texts("Picture4"), Lines{"1"});
    click("Command4");
    EXPECT_EQ(texts("Picture5"), (Lines{"間違いです。", "再入力せよ（ヒント参照）。"}));
    EXPECT_EQ(colourOfLine("Picture5", 0), lightRed);
    EXPECT_EQ(colourOfLine("Picture5", 1), lightRed);
    EXPECT_EQ(texts("Picture8"), Lines{" 0 "});
    EXPECT_EQ(drill.values().kotae, "1"); // a check leaves the answer for more typing

    type("0");
    EXPECT_EQ(texts("Picture5").size(), 2u); // the keys leave the verdict standing
    EXPECT_EQ(texts("Picture4"), Lines{"10"});
    click("Command4");
    EXPECT_EQ(texts("Picture5"), (Lines{"正解です", "次の問題に挑戦しよう！"}));
    EXPECT_EQ(colourOfLine("Picture5", 0), lightBlue);
    EXPECT_EQ(colourOfLine("Picture5", 1), lightBlue);
    EXPECT_EQ(texts("Picture8"), Lines{" 1 "});
}

TEST_F(DrillTest, FirstRowKeysAppendPlainCharacters) {
    type("+-1");
    EXPECT_EQ(drill.values().kotae, "+-1");
    EXPECT_EQ(texts("Picture4"), Lines{"+-1"});
}

TEST_F(DrillTest, CorrectionEmptiesAnswerAndVerdict) {
    scriptBasic(1, 1, 1, 1);
    click("Command18");
    type("9");
    click("Command4");
    click("Command17");
    EXPECT_EQ(drill.values().kotae, "");
    EXPECT_TRUE(texts("Picture4").empty());
    EXPECT_TRUE(texts("Picture5").empty());
    type("2");
    click("Command4");
    EXPECT_EQ(texts("Picture8"), Lines{" 1 "});
}

TEST_F(DrillTest, AnswersAreReadFromTheirLeadingNumber) {
    scriptBasic(2, 1, 3, 1); // 5
    click("Command18");
    const struct {
        const char* typed;
        bool right;
    } cases[] = {{"+5", true},   {"5", true},       {"5-2", true},
                 {"--5", false}, {"000005", true},  {"", false},
                 {"-5", false},  {"555555", false}, {"5555555555555555555555", false}};
    int rights = 0;
    for (const auto& c : cases) {
        click("Command17");
        type(c.typed);
        click("Command4");
        rights += c.right;
        EXPECT_EQ(firstLine("Picture5"), c.right ? "正解です" : "間違いです。") << c.typed;
        EXPECT_EQ(drill.values().seitosu, rights) << c.typed;
    }
}

TEST_F(DrillTest, CheckBeforeAnyProblemComparesWithZero) {
    click("Command4");
    EXPECT_EQ(firstLine("Picture5"), "正解です");
    EXPECT_EQ(texts("Picture8"), Lines{" 1 "});
}

TEST_F(DrillTest, EveryRightCheckCounts) {
    click("Command4");
    click("Command4");
    click("Command4");
    EXPECT_EQ(drill.values().seitosu, 3);
    EXPECT_EQ(texts("Picture8"), Lines{" 3 "});
}

TEST_F(DrillTest, AnswerGrowsWithoutLimitAndIsJudgedWrong) {
    for (int i = 0; i < 5000; ++i) {
        click("Command15");
    }
    EXPECT_EQ(drill.values().kotae, std::string(5000, '9'));
    EXPECT_EQ(texts("Picture4").size(), 1);
    click("Command4");
    EXPECT_EQ(firstLine("Picture5"), "間違いです。");
}

TEST_F(DrillTest, HintShowsEachTermAsARedOrBlackSignedNumber) {
    for (int d : {4, 4, 0, 7, 2}) {
        draws.addIndex(d, 10);
    }
    draws.addIndex(5, 7); // five terms
    for (int s : {7, 5, 8, 3, 0}) {
        draws.addIndex(s, 10); // -(- 4), +(- 4), +  0, -  7, +(+ 2)
    }
    click("Command1");
    ASSERT_EQ(drill.values().kousu, 5);
    click("Command19");
    const struct {
        const char* cell;
        const char* text;
        layout::Rgb colour;
    } cells[] = {{"Picture9", "+ 4", black},
                 {"Picture10", "-4", lightRed},
                 {"Picture11", "+ 0", black},
                 {"Picture12", "-7", lightRed},
                 {"Picture13", "+ 2", black}};
    for (const auto& c : cells) {
        EXPECT_EQ(texts(c.cell), Lines{c.text}) << c.cell;
        EXPECT_EQ(colourOfLine(c.cell, 0), c.colour) << c.cell;
    }
    EXPECT_EQ(texts("Picture14"), Lines{"赤字、黒字を集めて合わせる"});
    EXPECT_EQ(colourOfLine("Picture14", 0), 0xFF00FF);
}

TEST_F(DrillTest, HintShowsOnlyTheTermsTheProblemHas) {
    for (int d : {1, 2, 3, 4, 5}) {
        draws.addIndex(d, 10);
    }
    draws.addIndex(3, 7); // three terms
    for (int s : {1, 1, 3}) {
        draws.addIndex(s, 10);
    }
    click("Command1");
    click("Command19");
    EXPECT_EQ(texts("Picture11"), Lines{"-3"});
    EXPECT_TRUE(texts("Picture12").empty());
    EXPECT_TRUE(texts("Picture13").empty());
}

TEST_F(DrillTest, HintBeforeAnyProblemAndPressedTwice) {
    click("Command19");
    EXPECT_EQ(texts("Picture9"), Lines{"+ 0"});
    EXPECT_EQ(texts("Picture10"), Lines{"+ 0"});
    EXPECT_TRUE(texts("Picture11").empty());
    click("Command19");
    EXPECT_EQ(texts("Picture9"), Lines{"+ 0"}); // the cells are cleared first
    const auto& caption = panel("Picture14");
    ASSERT_EQ(caption.lines().size(), 2u);
    EXPECT_EQ(caption.lines()[1].top, caption.lineHeight());
    EXPECT_GE(caption.lines()[1].top, caption.innerRect().height - 3); // only its top shows
}

TEST_F(DrillTest, StartKeepsTheHintCaptionAndTheClockButNextClearsTheCaption) {
    click("Command19");
    scriptBasic(1, 1, 1, 1);
    click("Command18");
    drill.tick();
    EXPECT_EQ(texts("Picture14").size(), 1);
    EXPECT_TRUE(texts("Picture9").empty()); // the cells are cleared by a start
    scriptBasic(1, 1, 1, 1);
    click("Command18");
    EXPECT_EQ(texts("Picture14").size(), 1);
    EXPECT_EQ(texts("Picture7"), Lines{" 0分 0秒"});

    click("Command4");
    draws.add(0.0); // the next problem's choices: all zero
    for (int i = 0; i < 7; ++i) {
        draws.add(0.0);
    }
    click("Command2");
    EXPECT_TRUE(texts("Picture14").empty());
    EXPECT_EQ(texts("Picture7"), Lines{" 0分 0秒"});
    EXPECT_EQ(texts("Picture8"), Lines{" 0 "}); // the wrong check left the count
    EXPECT_TRUE(texts("Picture5").empty());
    EXPECT_EQ(texts("Picture6"), Lines{" 2 "});
}

TEST_F(DrillTest, NextProblemBeforeAnyStartUsesTheStandardTermCountAndNoClock) {
    for (int i = 0; i < 5; ++i) {
        draws.addIndex(1, 10);
    }
    draws.addIndex(4, 7); // four terms: the term-count draw is taken before any start
    for (int i = 0; i < 4; ++i) {
        draws.addIndex(1, 10);
    }
    click("Command2");
    EXPECT_EQ(draws.taken(), 10);
    EXPECT_EQ(drill.values().kousu, 4);
    EXPECT_EQ(texts("Picture6"), Lines{" 1 "});
    EXPECT_TRUE(texts("Picture8").empty());
    time.now += 5;
    drill.tick();
    EXPECT_TRUE(texts("Picture7").empty());
}

TEST_F(DrillTest, SecondStartResetsTheCountAndTheClock) {
    scriptBasic(0, 1, 0, 1);
    click("Command18");
    click("Command4");
    EXPECT_EQ(drill.values().seitosu, 1);
    time.now += 30;
    drill.tick();
    EXPECT_EQ(texts("Picture7"), Lines{" 0分 30秒"});

    draws.addIndex(0, 7);
    for (int i = 0; i < 7; ++i) {
        draws.addIndex(1, 10);
    }
    click("Command1");
    EXPECT_EQ(drill.values().seitosu, 0);
    EXPECT_EQ(texts("Picture8"), Lines{" 0 "});
    EXPECT_EQ(texts("Picture6"), Lines{" 1 "});
    time.now += 1;
    drill.tick();
    EXPECT_EQ(texts("Picture7"), Lines{" 0分 1秒"});
}

TEST_F(DrillTest, ClockShowsMinutesAndSecondsFromTheStart) {
    time.now = 86390.0; // 23:59:50
    scriptBasic(1, 1, 1, 1);
    click("Command18");
    const struct {
        double now;
        const char* shown;
    } ticks[] = {{86390.0 + 9.9, " 0分 9秒"}, {86399.0, " 0分 9秒"},   {10.0, " 0分 20秒"},
                 {69.9, " 1分 19秒"},         {70.0, " 1分 20秒"},     {32767.0 - 10, " 546分 7秒"},
                 {32767.0 - 9, " 546分 8秒"}, {40000.0, " 666分 50秒"}};
    for (const auto& tick : ticks) {
        time.now = tick.now;
        drill.tick();
        EXPECT_EQ(texts("Picture7"), Lines{tick.shown}) << tick.now;
    }
}

TEST_F(DrillTest, ClockAtFiftyNineAndAHalfAndAtSixtySeconds) {
    scriptBasic(1, 1, 1, 1);
    click("Command18");
    time.now = 36059.9;
    drill.tick();
    EXPECT_EQ(texts("Picture7"), Lines{" 0分 59秒"});
    time.now = 36060.0;
    drill.tick();
    EXPECT_EQ(texts("Picture7"), Lines{" 1分 0秒"});
}

TEST(DrillCounts, StopAtTheLargestSixteenBitValue) {
    EXPECT_EQ(drill::countUp(0), 1);
    EXPECT_EQ(drill::countUp(32766), 32767);
    EXPECT_EQ(drill::countUp(32767), 32767);
}

TEST_F(DrillTest, EndButtonEndsTheWholeProgramNotJustTheWindow) {
    EXPECT_EQ(drill.press("Command3"), host::endProgram);
}

// Every change a face must draw or a screen reader must hear reaches the panel's observer; the
// problem's five panels and the hint's five cells are heard through their first one.
TEST_F(DrillTest, ChangesReachThePanelThatShowsAndThePanelThatSpeaks) {
    struct Counter final : panels::PanelObserver {
        void shownChanged() override { ++shown; }
        void spokenChanged() override { ++spoken; }
        int shown = 0;
        int spoken = 0;
    };
    std::map<std::string, Counter> counters;
    auto resetCounts = [&counters] {
        for (auto& [name, counter] : counters) {
            counter = Counter{};
        }
    };
    for (const auto& p : drill.panels().all()) {
        p->setObserver(&counters[p->row().name]);
    }
    scriptBasic(3, 1, 7, 2);
    click("Command18");
    EXPECT_GT(counters["Picture6"].spoken, 0);
    EXPECT_GT(counters["Picture2(1)"].shown, 0);
    EXPECT_GT(counters["Picture2(0)"].spoken, 0); // the problem, though printed on five panels
    EXPECT_EQ(counters["Picture2(1)"].spoken, 0);

    resetCounts();
    type("9");
    click("Command4");
    EXPECT_GT(counters["Picture5"].spoken, 0);
    EXPECT_GT(counters["Picture5"].shown, 0);

    resetCounts();
    click("Command17"); // a clear is a change too
    EXPECT_GT(counters["Picture4"].shown, 0);
    EXPECT_GT(counters["Picture4"].spoken, 0);
    EXPECT_GT(counters["Picture5"].spoken, 0);

    resetCounts();
    click("Command17"); // nothing left to clear: nothing to draw or say
    EXPECT_EQ(counters["Picture4"].shown, 0);
    EXPECT_EQ(counters["Picture5"].spoken, 0);
}
