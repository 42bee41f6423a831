#include "core/chance/random_draw.h"
#include "core/drill/drill_layout.h"
#include "core/session/session.h"
#include "core/session/stage.h"
#include "testing/fixed_measure.h"
#include "testing/scripted_draws.h"
#include "testing/set_time_of_day.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;
using session::Device;
using session::Reply;

namespace {

constexpr const char* menu = "初期メニュー";
constexpr const char* drillForm = "Form1";
constexpr const char* page = "説明ページ";
constexpr Device key = Device::Keyboard;
constexpr Device pointer = Device::Pointer;

// The effects in words; the draws of one window in a row on one line: "draw Form1: Picture4".
Lines said(const Reply& reply) {
    Lines lines;
    for (const session::Effect& effect : reply.effects) {
        const auto* draw = std::get_if<session::effects::Draw>(&effect);
        if (!draw) {
            lines.push_back(session::describe(effect));
            continue;
        }
        const std::string drawOf = "draw " + std::string(draw->window->name);
        const std::string panel = draw->panel->row().name;
        if (!lines.empty() && lines.back().starts_with(drawOf + ":")) {
            lines.back() += " " + panel;
        } else {
            lines.push_back(drawOf + ": " + panel);
        }
    }
    return lines;
}

// The drill's button that shows this caption on screen.
std::string buttonShowing(const std::string& caption) {
    for (const layout::ControlRow& row : drill::drillWindow.controls) {
        if (row.kind == layout::Kind::Button && caption == row.caption) {
            return row.name;
        }
    }
    ADD_FAILURE() << "no button shows " << caption;
    return {};
}

host::KeyPress typed(const char* text, unsigned code) {
    return {.text = text, .code = code};
}
host::KeyPress named(host::KeyPress::Named name, unsigned code) {
    return {.named = name, .code = code};
}

const std::string menuPanels =
    "draw 初期メニュー: Picture3 Picture4 Picture5 Picture6(0) Picture6(1) Picture6(2) "
    "Picture6(3) Picture6(4)";
const std::string drillPanels =
    "draw Form1: Picture6 Picture2(0) Picture2(1) Picture2(2) Picture2(3) Picture2(4) Picture4 "
    "Picture5 Picture7 Picture8 Picture9 Picture10 Picture11 Picture12 Picture13 Picture14";
const std::string pagePanels = "draw 説明ページ: Picture1 Picture2 Picture3 Picture4 Picture5";

class SessionTest : public ::testing::Test {
  protected:
    chance::MersenneSequence random;
    SetTimeOfDay clock;
    FixedMeasure measure;
    session::Session run{random, clock, measure};
};

TEST_F(SessionTest, WindowsOpenAtTheirPlacesWithTheirPanelsTimersAndFocus) {
    EXPECT_EQ(said(run.start()),
              (Lines{"open 初期メニュー at 0,0", menuPanels, "start timer 初期メニュー 2000",
                     "focus 初期メニュー Command1"}));
    // 練習問題をする: the drill over the menu, its first button focused.
    EXPECT_EQ(said(run.press(menu, "Command2", pointer)),
              (Lines{"open Form1 at 16,39 modal", drillPanels, "start timer Form1 1000",
                     "focus Form1 Command2"}));
    EXPECT_EQ(run.top()->name, std::string(drillForm));
    run.closeBox(drillForm, pointer);
    // 考え方の説明を見る from the keyboard: the focus shows at once.
    EXPECT_EQ(
        said(run.press(menu, "Command1", key)),
        (Lines{"open 説明ページ at 0,0 modal", pagePanels, "focus 説明ページ Command1 marked"}));
}

TEST_F(SessionTest, AClosedWindowGivesTheFocusBackToTheButtonThatOpenedIt) {
    const struct {
        const char* opener;
        const char* window;
        std::function<Reply(session::Session&)> close;
        Lines effects;
    } cases[] = {
        {"Command2",
         drillForm,
         [](auto& s) { return s.closeBox(drillForm, pointer); },
         {"stop timer Form1", "close Form1", "focus 初期メニュー Command2"}},
        {"Command2",
         drillForm,
         [](auto& s) { return s.closeBox(drillForm, key); },
         {"stop timer Form1", "close Form1", "focus 初期メニュー Command2 marked"}},
        // メニューページに戻る
        {"Command1",
         page,
         [](auto& s) { return s.press(page, "Command9", pointer); },
         {"close 説明ページ", "focus 初期メニュー Command1"}},
        {"Command1",
         page,
         [](auto& s) { return s.closeBox(page, key); },
         {"close 説明ページ", "focus 初期メニュー Command1 marked"}},
        {"Command1",
         page,
         [](auto& s) { return s.keyDown(named(host::KeyPress::Named::Escape, 9)); },
         {"close 説明ページ", "focus 初期メニュー Command1 marked"}},
    };
    for (const auto& c : cases) {
        run.start();
        run.press(menu, c.opener, pointer);
        EXPECT_EQ(said(c.close(run)), c.effects) << c.window;
        EXPECT_FALSE(run.isOpen(c.window)) << c.window;
        EXPECT_EQ(run.top()->name, std::string(menu)) << c.window;
    }
}

TEST_F(SessionTest, TheEndComesBeforeTheWindowsCloseTheTopOneFirst) {
    const Lines endAtTheMenu{"end", "stop timer 初期メニュー", "close 初期メニュー"};
    run.start();
    EXPECT_EQ(said(run.press(menu, "Command3", pointer)), endAtTheMenu); // 終了する
    run.start();
    EXPECT_EQ(said(run.closeBox(menu, pointer)), endAtTheMenu);
    // The drill's 終了 ends the whole program, not only the drill.
    run.start();
    run.press(menu, "Command2", pointer);
    EXPECT_EQ(said(run.press(drillForm, "Command3", pointer)),
              (Lines{"end", "stop timer Form1", "close Form1", "stop timer 初期メニュー",
                     "close 初期メニュー"}));
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(run.top(), nullptr);
}

// The run's record goes from the menu's start to the end, across every opening of the drill, and
// comes with the end for a face that shows it.
TEST_F(SessionTest, TheRunsRecordSpansEveryOpeningOfTheDrillAndComesWithTheEnd) {
    run.start();
    run.press(menu, "Command2", pointer);                             // 練習問題をする
    run.press(drillForm, buttonShowing("標準問題スタート"), pointer); // problem 1
    run.closeBox(drillForm, pointer);                                 // back to the menu
    run.press(menu, "Command2", pointer);
    run.press(drillForm, buttonShowing("次の問題を表示する"), pointer); // problem 1 again
    run.press(drillForm, buttonShowing("答え合わせ"), pointer);         // nothing typed
    clock.pass(8 * 60 + 30);
    EXPECT_FALSE(run.endedRun().has_value());
    const Reply end = run.press(drillForm, buttonShowing("終了"), pointer);
    const auto* ended = std::get_if<session::effects::End>(&end.effects.front());
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->run.problems, 2);
    EXPECT_EQ(ended->run.movedOn, 1); // the first, left when the drill was opened again
    EXPECT_EQ(ended->run.seconds, 8 * 60 + 30);
    EXPECT_EQ(run.endedRun(), ended->run);
    // A new start is a new record.
    run.start();
    EXPECT_FALSE(run.endedRun().has_value());
    run.press(menu, "Command3", pointer);
    EXPECT_EQ(run.endedRun()->problems, 0);
}

TEST_F(SessionTest, AfterTheEndNothingIsTakenUntilAStartAgain) {
    run.start();
    run.press(menu, "Command3", pointer);
    for (const Reply& reply : {run.press(menu, "Command2", pointer), run.closeBox(menu, pointer),
                               run.tick(menu), run.keyDown(typed("3", 12))}) {
        EXPECT_EQ(said(reply), Lines{});
        EXPECT_FALSE(reply.keyTaken);
    }
    // Nothing left to close: the start opens the menu alone.
    EXPECT_EQ(said(run.start()).front(), "open 初期メニュー at 0,0");
    EXPECT_FALSE(run.ended());
}

TEST_F(SessionTest, AStartInTheMiddleOfARunClosesItsWindowsOnce) {
    run.start();
    run.press(menu, "Command2", pointer);
    EXPECT_EQ(said(run.start()),
              (Lines{"stop timer Form1", "close Form1", "stop timer 初期メニュー",
                     "close 初期メニュー", "open 初期メニュー at 0,0", menuPanels,
                     "start timer 初期メニュー 2000", "focus 初期メニュー Command1"}));
}

TEST_F(SessionTest, AWindowUnderAnOpenOneTakesNoInputButItsTimerRuns) {
    run.start();
    run.press(menu, "Command2", pointer);
    EXPECT_EQ(said(run.press(menu, "Command1", pointer)), Lines{});
    EXPECT_EQ(said(run.closeBox(menu, pointer)), Lines{});
    EXPECT_FALSE(run.ended());
    // The demonstration goes on behind the drill: three cards and the sum.
    EXPECT_EQ(said(run.tick(menu)), Lines{menuPanels});
}

TEST_F(SessionTest, InputNamingNoWindowOrNoButtonOfItDoesNothing) {
    run.start();
    for (const Reply& reply :
         {run.press("Form2", "Command1", pointer), run.press(menu, "Label1", pointer),
          run.press(menu, "", pointer), run.press(drillForm, "Command4", pointer),
          run.closeBox("", key), run.tick(page)}) {
        EXPECT_EQ(said(reply), Lines{});
    }
    EXPECT_EQ(run.top()->name, std::string(menu));
}

TEST_F(SessionTest, ADrillInputDrawsWhatItChangedThenTellsIt) {
    run.start();
    run.press(menu, "Command2", pointer);
    // 答え合わせ of 1 before any problem: judged against 0.
    run.press(drillForm, buttonShowing("１").c_str(), pointer);
    EXPECT_EQ(said(run.press(drillForm, "Command4", pointer)),
              (Lines{"draw Form1: Picture5",
                     "announce Form1 答えを判定 間違いです 再入力せよ ヒント参照"}));
    // The clock stands still before a start; after it, each tick draws it, untold.
    EXPECT_EQ(said(run.tick(drillForm)), Lines{});
    run.press(drillForm, "Command18", pointer); // 基本問題スタート
    clock.pass(1);
    EXPECT_EQ(said(run.tick(drillForm)), Lines{"draw Form1: Picture7"});
}

TEST_F(SessionTest, AKeyPressesItsButtonAndShowsItPressed) {
    run.start();
    run.press(menu, "Command2", pointer);
    const std::string three = buttonShowing("3");
    const Reply reply = run.keyDown(typed("3", 12));
    EXPECT_TRUE(reply.keyTaken);
    EXPECT_EQ(said(reply), (Lines{"draw Form1: Picture4", "announce Form1 解答欄 3",
                                  "show pressed Form1 " + three + " 150"}));
    // Backspace: CLS（訂正）
    EXPECT_EQ(said(run.keyDown(named(host::KeyPress::Named::Backspace, 22))),
              (Lines{"draw Form1: Picture4", "announce Form1 解答欄 消去",
                     "show pressed Form1 " + buttonShowing("CLS（訂正）") + " 150"}));
}

TEST_F(SessionTest, KeysTheDrillDoesNotUseAreLeftToTheFace) {
    run.start();
    // The menu has no keys of its own: its buttons take Space and Return as buttons do.
    EXPECT_FALSE(run.keyDown(typed("3", 12)).keyTaken);
    run.keyUp(typed("3", 12));
    run.press(menu, "Command2", key);
    const Reply escape = run.keyDown(named(host::KeyPress::Named::Escape, 9));
    EXPECT_TRUE(escape.keyTaken); // one stray key must not throw away the run
    EXPECT_EQ(said(escape), Lines{});
    EXPECT_TRUE(run.isOpen(drillForm));
    const Reply letter = run.keyDown(typed("a", 38));
    EXPECT_FALSE(letter.keyTaken);
    host::KeyPress copy = typed("3", 12);
    copy.withCommand = true; // Ctrl+3: a shortcut of the browser's or the desktop's
    EXPECT_FALSE(run.keyDown(copy).keyTaken);
}

TEST_F(SessionTest, AKeyHeldDownActsOnce) {
    run.start();
    // Return pressed on 練習問題をする and held: the drill opens, and the held key checks nothing.
    const host::KeyPress enter = named(host::KeyPress::Named::Return, 36);
    EXPECT_FALSE(run.keyDown(enter).keyTaken);
    run.press(menu, "Command2", key);
    const Reply repeated = run.keyDown(enter);
    EXPECT_TRUE(repeated.keyTaken);
    EXPECT_EQ(said(repeated), Lines{});
    run.keyUp(enter);
    EXPECT_EQ(said(run.keyDown(enter)).size(), 3u); // the verdict, announced, the key shown pressed

    const host::KeyPress four = typed("4", 13);
    run.keyDown(four);
    EXPECT_EQ(said(run.keyDown(four)), Lines{});
    // The window lost the keyboard while the key was down: it went up elsewhere.
    run.focusLost();
    EXPECT_EQ(said(run.keyDown(four)).size(), 3u);
}

} // namespace

namespace {

// What screen readers are announced after each input, wherever their focus is.
Lines announced(const Reply& reply) {
    Lines words;
    for (const session::Effect& effect : reply.effects) {
        if (const auto* announce = std::get_if<session::effects::Announce>(&effect)) {
            words.push_back(announce->words);
        }
    }
    return words;
}

class SessionAnnouncedTest : public ::testing::Test {
  protected:
    Reply click(const char* window, const char* button) {
        return run.press(window, button, pointer);
    }
    // The drill's keypad, by the captions on screen.
    Reply type(const char* caption) { return click(drillForm, buttonShowing(caption).c_str()); }

    ScriptedDraws draws;
    SetTimeOfDay clock{36000.0};
    FixedMeasure measure;
    session::Session run{draws, clock, measure};
};

} // namespace

// A screen reader is announced what each input changed: once, in one announcement, and nothing
// where nothing shows.
TEST_F(SessionAnnouncedTest, EachDrillInputIsAnnouncedOnceWithWhatItChanged) {
    run.start();
    EXPECT_EQ(announced(click(menu, "Command2")),
              Lines{});             // the drill opens: its name and focus tell
    for (int d : {3, 5, 0, 0, 0}) { // -(- 3) and +(- 5)
        draws.addIndex(d, 10);
    }
    draws.addIndex(7, 10);
    draws.addIndex(5, 10);
    const struct {
        std::function<Reply()> input;
        Lines announced;
    } steps[] = {
        // Parts joined by a blank, and no 、。！ or brackets of prose: readers say their names.
        {[&] { return click(drillForm, "Command18"); },
         {"問題 1 問題の式 マイナス マイナス3 たす マイナス5 正答数 0"}},
        {[&] { return type("－"); }, {"解答欄 マイナス"}},
        {[&] { return type("2"); }, {"解答欄 マイナス2"}},
        {[&] { return click(drillForm, "Command4"); },
         {"答えを判定 正解です 次の問題に挑戦しよう 正答数 1"}},
        {[&] { return click(drillForm, "Command4"); },
         {"答えを判定 正解です 次の問題に挑戦しよう 正答数 2"}},
        {[&] { return click(drillForm, "Command19"); },
         {"ヒント プラス3 マイナス5 赤字 黒字を集めて合わせる"}},
        // Pressed again, the caption is printed again below the first, cut off at the panel's
        // edge: what does not show is not heard.
        {[&] { return click(drillForm, "Command19"); },
         {"ヒント プラス3 マイナス5 赤字 黒字を集めて合わせる"}},
        {[&] { return click(drillForm, "Command17"); }, {"解答欄 答えを判定 消去"}}, // a clear
        {[&] { return click(drillForm, "Command17"); }, {}}, // nothing left to clear
        {[&] { return type("5"); }, {"解答欄 5"}},
        {[&] { return click(drillForm, "Command4"); },
         {"答えを判定 間違いです 再入力せよ ヒント参照"}},
        {[&] { return click(drillForm, "Command4"); },
         {"答えを判定 間違いです 再入力せよ ヒント参照"}},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(announced(step.input()), step.announced);
    }
    clock.pass(5);
    const Reply tick = run.tick(drillForm);
    EXPECT_EQ(said(tick), Lines{"draw Form1: Picture7"}); // the clock is seen, never announced
}

TEST_F(SessionAnnouncedTest, AnExampleIsAnnouncedAsOne) {
    run.start();
    click(menu, "Command1");
    EXPECT_EQ(announced(click(page, "Command6")), // （正の数）－（負の数）
              Lines{"式 プラス３ ひく マイナス５ 説明 赤ﾄﾗﾝﾌﾟの５をとられることです "
                    "つまり５だけ得をすることですから 次のように考えましょう "
                    "書き直した式 イコール プラス３ プラス５"});
    EXPECT_EQ(announced(click(page, "Command9")), Lines{}); // back: nothing changed to hear
}

namespace {

// The page's stage holds every window whole, its title bar above it, and is no larger.
TEST(Stage, HoldsEveryWindowWithItsTitleBarAndNoMore) {
    const layout::Size stage = session::stageSize();
    bool reachesRight = false;
    bool reachesBottom = false;
    for (const session::WindowPlace& place : session::windowPlaces()) {
        const int right = place.x + place.window->client.width;
        const int bottom = place.y + session::pageTitleBar.height + place.window->client.height;
        EXPECT_LE(right, stage.width) << place.window->name;
        EXPECT_LE(bottom, stage.height) << place.window->name;
        reachesRight = reachesRight || right == stage.width;
        reachesBottom = reachesBottom || bottom == stage.height;
    }
    EXPECT_TRUE(reachesRight);
    EXPECT_TRUE(reachesBottom);
}

} // namespace
