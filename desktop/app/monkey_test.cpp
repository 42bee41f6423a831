// Seeded random sequences of actions over all three windows, checking after each action what must
// always hold. A failure is cut down to the shortest action list that still shows it.
#include "core/drill/drill_layout.h"
#include "core/numbers/number_text.h"
#include "desktop/kit/card_pictures.h"
#include "desktop/kit/layout_table.h"
#include "desktop/windows/drill_window.h"
#include "desktop/windows/explanation_window.h"
#include "testing/desktop_run.h"
#include "testing/drive.h"
#include "testing/set_time_of_day.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

using desktop::control;
using desktop::panel;

namespace {

// One thing a user or a timer can do. Each act reads arg in its own way, and those that need none
// leave it 0.
enum class Act {
    MenuButton,  // arg 1 ... 3
    MenuTick,    // the demonstration timer
    DrillButton, // arg: index into drillButtons
    DrillClockTick,
    DrillClose, // the close box
    LongAnswer, // arg: how many key presses of one key
    PageButton, // arg 1 ... 9
    PageClose,
    TimePasses, // arg: seconds
};

struct Action {
    Act act;
    int arg = 0;
};

// The place in this list is what an Action stores: index 2 is Command3, which ends the program,
// and index 3 is Command4, the check. randomActions relies on that order.
const char* const drillButtons[] = {"Command1",  "Command2",  "Command3",  "Command4",  "Command5",
                                    "Command6",  "Command7",  "Command8",  "Command9",  "Command10",
                                    "Command11", "Command12", "Command13", "Command14", "Command15",
                                    "Command16", "Command17", "Command18", "Command19"};
constexpr int drillButtonCount = std::size(drillButtons);

std::string describe(const Action& a) {
    switch (a.act) {
    case Act::MenuButton:
        return "menu Command" + std::to_string(a.arg);
    case Act::MenuTick:
        return "menu tick";
    case Act::DrillButton:
        return std::string("drill ") + drillButtons[a.arg];
    case Act::DrillClockTick:
        return "drill clock tick";
    case Act::DrillClose:
        return "drill close box";
    case Act::LongAnswer:
        return "drill " + std::to_string(a.arg) + " key presses";
    case Act::PageButton:
        return "page Command" + std::to_string(a.arg);
    case Act::PageClose:
        return "page close box";
    case Act::TimePasses:
        return std::to_string(a.arg) + " s pass";
    }
    // Every act has returned by now; this only keeps the function from running off its end.
    return "?";
}

// The seed is the generator's only input, so a reported seed is enough to build its list again.
std::vector<Action> randomActions(unsigned seed, int count) {
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::vector<Action> actions;
    for (int i = 0; i < count; ++i) {
        // The bounds below are running totals out of 100: drill buttons take 10 to 54, so 45 in
        // 100, and clock ticks 55 to 61, so 7 in 100. Widening one share narrows the next.
        const int roll = pick(100);
        if (roll < 6) {
            // Ending the program is rarer than the rest, so runs go deep between ends.
            actions.push_back({Act::MenuButton, pick(40) == 0 ? 3 : 1 + pick(2)});
        } else if (roll < 10) {
            actions.push_back({Act::MenuTick});
        } else if (roll < 55) {
            const int b = pick(drillButtonCount);
            // Command3 ends the program, so one pick in ten of it is kept: with 19 buttons, about
            // one drill click in 190.
            if (drillButtons[b] == std::string("Command3") && pick(10) != 0) {
                actions.push_back({Act::DrillButton, 3}); // Command4 (check) instead, mostly
            } else {
                actions.push_back({Act::DrillButton, b});
            }
        } else if (roll < 62) {
            actions.push_back({Act::DrillClockTick});
        } else if (roll < 65) {
            actions.push_back({Act::DrillClose});
        } else if (roll < 67) {
            actions.push_back({Act::LongAnswer, 50 + pick(400)});
        } else if (roll < 84) {
            actions.push_back({Act::PageButton, 1 + pick(9)});
        } else if (roll < 86) {
            actions.push_back({Act::PageClose});
        } else {
            // Steps around a minute, ten minutes, an hour and most of a day, each with 0 to 2
            // seconds added, so that 59 gives 59, 60 or 61 and falls on either side of the full
            // minute.
            const int kinds[] = {1, 7, 59, 61, 600, 3600, 40000};
            actions.push_back({Act::TimePasses, kinds[pick(7)] + pick(3)});
        }
    }
    return actions;
}

// The window that should be in front, worked out from the actions alone. checkAll compares it with
// the one Qt reports.
enum class Open { Menu, Drill, Page };

// Runs one action list from a fresh program and reports the first broken rule.
class MonkeyRun {
  public:
    // The timer fires once per start, so each step must ask for the next, and the event loop gets
    // its turn between two actions. The timer is a member, so its connection cannot outlive the
    // object the lambda points to.
    explicit MonkeyRun(std::vector<Action> actions) : actions_(std::move(actions)) {
        stepTimer_.setSingleShot(true);
        stepTimer_.setInterval(0);
        QObject::connect(&stepTimer_, &QTimer::timeout, [this] { step(); });
    }

    // The first failure, with the index of the action after which it showed.
    std::optional<std::pair<std::size_t, std::string>> run() {
        // Each pass is one life of the program. next_ carries on from pass to pass, so a list with
        // three ends in it is still played once, over several programs.
        while (next_ < actions_.size() && !failure_) {
            startProgram();
            stepTimer_.start();
            QApplication::exec();
            // If the last action is an end, no further step checks it, so this is its only check.
            // It asks run_ about its windows and therefore comes before the reset.
            if (ended_) { // an end button ended this program: check it, then start a new one
                checkEnded();
            }
            // Destroyed here because the assignment in startProgram would build the new program
            // while the old one still stood.
            run_.reset();
        }
        return failure_;
    }

  private:
    // The random sequence and the clock are not set back here, only by a new MonkeyRun, so a later
    // program does not begin like the first.
    void startProgram() {
        run_ = std::make_unique<DesktopRun>(random_, time_); // ticks come from the actions only
        menu_ = &run_->menu();
        open_ = Open::Menu;
        justStarted_ = true;
    }

    // Checks what the previous action left behind, then performs the next. With two actions there
    // are three steps: perform the first; check it and perform the second; check that and leave
    // the loop.
    void step() {
        // Right after a start the previous action, if there is one, belongs to the program that
        // ended, and checkEnded has dealt with it.
        if (next_ > 0 && !justStarted_) {
            checkAll(actions_[next_ - 1]);
        }
        justStarted_ = false;
        if (next_ >= actions_.size() || failure_) {
            QCoreApplication::exit(0);
            return;
        }
        // next_ moves on before the action is performed, so next_ - 1 names the same action both
        // during it and in the check that follows.
        const Action action = actions_[next_++];
        stepTimer_.start(); // before acting: an end leaves the loop before the next step
        perform(action);
    }

    void fail(const std::string& what) {
        // Only the first broken rule is kept. Later ones may merely follow from it, and run()
        // reports a single index.
        if (!failure_) {
            failure_ = {next_ - 1, what};
        }
    }
    void expect(bool holds, const std::string& what) {
        if (!holds) {
            fail(what);
        }
    }

    // Null unless the drill should be open and really is in front. Acts on a closed window then do
    // nothing, so a list stays playable when shrink has dropped the click that opened it.
    desktop::DrillWindow* drill() const {
        return open_ == Open::Drill
                   ? qobject_cast<desktop::DrillWindow*>(QApplication::activeModalWidget())
                   : nullptr;
    }
    desktop::ExplanationWindow* page() const {
        return open_ == Open::Page
                   ? qobject_cast<desktop::ExplanationWindow*>(QApplication::activeModalWidget())
                   : nullptr;
    }

    // open_ and ended_ are set before the click or close that brings the change about, so a step
    // that ran while it was still being handled would already find the new state.
    void perform(const Action& a) {
        switch (a.act) {
        case Act::MenuButton:
            if (open_ == Open::Menu) { // a modal window keeps clicks away from the menu
                const std::string name = "Command" + std::to_string(a.arg);
                open_ = a.arg == 1 ? Open::Page : a.arg == 2 ? Open::Drill : Open::Menu;
                ended_ = a.arg == 3;
                click(*menu_, name.c_str());
            }
            break;
        case Act::MenuTick:
            // Not tied to open_: the menu's timer is also ticked while another window covers it.
            run_->tick("初期メニュー");
            break;
        case Act::DrillButton:
            if (auto* d = drill()) {
                const bool ends = drillButtons[a.arg] == std::string("Command3");
                // open_ stays at Drill here; startProgram sets it to Menu for the next program.
                ended_ = ends;
                const std::string answerBefore = run_->values().kotae;
                click(*d, drillButtons[a.arg]);
                if (!ends && drillButtons[a.arg] == std::string("Command4")) {
                    checkVerdict(*d, answerBefore);
                }
            }
            break;
        case Act::DrillClockTick:
            if (drill()) {
                run_->tick("Form1");
            }
            break;
        case Act::DrillClose:
            if (auto* d = drill()) {
                open_ = Open::Menu;
                d->close();
            }
            break;
        case Act::LongAnswer:
            if (auto* d = drill()) {
                // The same number picks the key and the count: 50 presses the key at index 50 % 12
                // = 2 fifty times.
                const auto& key = drill::keypad[static_cast<std::size_t>(a.arg) % 12];
                for (int i = 0; i < a.arg; ++i) {
                    click(*d, key.name);
                }
            }
            break;
        case Act::PageButton:
            if (auto* p = page()) {
                // Command9 leads back to the menu, so checkAll will expect no modal window after
                // it.
                if (a.arg == 9) {
                    open_ = Open::Menu;
                }
                click(*p, ("Command" + std::to_string(a.arg)).c_str());
            }
            break;
        case Act::PageClose:
            if (auto* p = page()) {
                open_ = Open::Menu;
                p->close();
            }
            break;
        case Act::TimePasses:
            // Only the clock moves. The next drill tick, whenever it comes, may find hours gone at
            // once.
            time_.pass(a.arg);
            break;
        }
    }

    void checkVerdict(desktop::DrillWindow& d, const std::string& answer) {
        // Judged from the answer as it stood before the click: "-2" against a seikai of -2 is
        // right and calls for blue, another number for red.
        const bool right = numbers::readLeadingNumber(answer) == run_->values().seikai;
        const auto& verdict = panel(d, "Picture5");
        const QStringList expected =
            right ? QStringList{"正解です", "次の問題に挑戦しよう！"}
                  : QStringList{"間違いです。", "再入力せよ（ヒント参照）。"};
        expect(verdict.texts() == expected, "verdict does not match the answer");
        expect(verdict.lines().front().colour == (right ? QColor(0x0000FF) : QColor(0xFF0000)),
               "verdict colour");
        expect(run_->values().kotae == answer, "a check changed the answer");
    }

    void checkEnded() {
        // The pointer turns null when the menu is deleted, so a deleted menu and a hidden one both
        // pass.
        expect(menu_.isNull() || !menu_->isVisible(), "menu still visible after an end button");
        expect(QApplication::activeModalWidget() == nullptr, "a window outlived the end");
        const QTimer* demo = menu_ ? menu_->findChild<QTimer*>("Timer1") : nullptr;
        expect(!demo || !demo->isActive(), "a timer outlived the end");
        expect(run_->face.window("初期メニュー") == nullptr, "the menu outlived the end");
        // Left set, it would make run() treat a program that stopped because the list ran out as
        // one that was ended.
        ended_ = false;
    }

    void checkAll(const Action& last) {
        expect(menu_->isVisible(), "menu not visible after " + describe(last));
        QWidget* modal = QApplication::activeModalWidget();
        // The state expected from the actions against the window Qt really has in front. The
        // checks further down skip a window that is not there, so its absence is reported here.
        switch (open_) {
        case Open::Menu:
            expect(modal == nullptr, "a window is open that the clicks closed");
            break;
        case Open::Drill:
            expect(qobject_cast<desktop::DrillWindow*>(modal) != nullptr, "drill window not open");
            break;
        case Open::Page:
            expect(qobject_cast<desktop::ExplanationWindow*>(modal) != nullptr,
                   "explanation page not open");
            break;
        }
        checkMenu();
        if (auto* d = drill()) {
            checkDrill(*d);
        }
        if (auto* p = page()) {
            checkPage(*p);
        }
    }

    void checkMenu() {
        const auto& first = panel(*menu_, "Picture6(0)");
        // No cards have been dealt yet, so there is nothing to compare.
        if (first.lines().empty()) {
            return;
        }
        long sum = 0;
        for (int j = 0; j < 3; ++j) {
            const auto& cell = panel(*menu_, QString("Picture6(%1)").arg(j));
            // Blanks are taken out first, so that a sign and digit set apart, as in "+ 3", read as
            // one number. Writing that number again must then give exactly the cell's text.
            const long v = std::lround(
                numbers::readLeadingNumber(cell.texts().value(0).remove(' ').toStdString()));
            expect(v >= -5 && v <= 5, "card value out of range");
            expect(cell.texts() == QStringList{QString::fromStdString(numbers::signedText(v))},
                   "card value text");
            // Cells 0 to 2 belong to Picture3 to Picture5. Pictures are compared by address, so
            // cards::card has to return the same object for the same value.
            expect(panel(*menu_, QString("Picture%1").arg(j + 3)).picture() == &cards::card(v),
                   "card picture does not match its value");
            sum += v;
        }
        // The sum is taken from the cells as shown: -4, 0 and 5 call for 1 here.
        expect(panel(*menu_, "Picture6(4)").texts() ==
                   QStringList{QString::fromStdString(numbers::numberText(sum))},
               "sum cell");
    }

    void checkDrill(desktop::DrillWindow& d) {
        control<QTimer>(d, "Timer1").stop(); // ticks come from the action list only
        const auto& v = run_->values();
        int sum = 0;
        // Terms count from 1. All five are added whatever kousu says, so those beyond it must add
        // nothing: 3, -5, 0, 0, 0 gives -2.
        for (int i = 1; i <= 5; ++i) {
            expect(v.kou[i] >= -9 && v.kou[i] <= 9, "term value out of range");
            sum += v.kou[i];
        }
        expect(v.seikai == sum, "correct answer is not the sum of the terms");
        expect(v.seikai >= -45 && v.seikai <= 45, "correct answer out of range");
        // 0 stands for no problem set yet; a problem has 2 to 5 terms.
        expect(v.kousu == 0 || (v.kousu >= 2 && v.kousu <= 5), "term count");
        expect(v.seitosu >= 0 && v.bango >= 0, "a count went negative");
        expect(v.kotae.find_first_not_of("+-0123456789") == std::string::npos, "answer text");

        const auto& answer = panel(d, "Picture4");
        // An empty answer must leave the panel with no line at all, not with an empty one.
        expect(answer.texts() ==
                   (v.kotae.empty() ? QStringList{} : QStringList{QString::fromStdString(v.kotae)}),
               "answer panel does not show the answer");
        const QStringList count = panel(d, "Picture8").texts();
        expect(count.isEmpty() || count == QStringList{QString::fromStdString(
                                               numbers::numberText(v.seitosu) + " ")},
               "count panel");
        const QStringList number = panel(d, "Picture6").texts();
        expect(number.isEmpty() || number == QStringList{QString::fromStdString(
                                                 numbers::numberText(v.bango) + " ")},
               "problem number panel");
        // The digits allow no minus sign. The run starts 400 seconds before midnight, so a single
        // step of 600 takes the clock past it, where a plain difference of two times of day would
        // turn negative.
        static const QRegularExpression clockForm("^ \\d+分 \\d+秒$");
        const QStringList clock = panel(d, "Picture7").texts();
        expect(clock.isEmpty() || (clock.size() == 1 && clockForm.match(clock[0]).hasMatch()),
               "clock shows a negative or malformed time");
        // A second line would mean that a new problem was printed without clearing the one before.
        for (int j = 0; j < 5; ++j) {
            expect(panel(d, QString("Picture2(%1)").arg(j)).lines().size() <= 1,
                   "term panel printed twice");
        }
        for (int k = 9; k <= 13; ++k) {
            for (const auto& line : panel(d, QString("Picture%1").arg(k)).lines()) {
                expect(line.colour ==
                           (line.text.startsWith('-') ? QColor(0xFF0000) : QColor(Qt::black)),
                       "hint colour");
            }
        }
    }

    // The limits are what a single example prints at most, so text left over from an earlier one
    // shows as too many lines.
    void checkPage(desktop::ExplanationWindow& p) {
        expect(panel(p, "Picture1").lines().size() <= 1, "expression doubled");
        expect(panel(p, "Picture2").lines().size() <= 4, "explanation doubled");
        expect(panel(p, "Picture3").lines().size() <= 1, "rewritten expression doubled");
        // Holds in both directions: no card without an expression, and no expression without its
        // card.
        expect((panel(p, "Picture4").picture() == nullptr) == panel(p, "Picture1").lines().empty(),
               "cards without an example");
    }

    std::vector<Action> actions_;
    std::size_t next_ = 0;
    std::optional<std::pair<std::size_t, std::string>> failure_;
    chance::MersenneSequence random_;
    SetTimeOfDay time_{86000.0}; // shortly before midnight
    // Declared after random_ and time_, which the program uses, so that it is destroyed before
    // them.
    std::unique_ptr<DesktopRun> run_;
    QPointer<QWidget> menu_;
    Open open_ = Open::Menu;
    bool ended_ = false;
    bool justStarted_ = false;
    QTimer stepTimer_;
};

// The shortest list found by dropping ever smaller runs of actions while the failure stays, within
// a budget of reruns so a failing test still ends soon.
std::vector<Action> shrink(std::vector<Action> actions) {
    int reruns = 0;
    // From 40 actions the runs tried are 20, 10, 5, 2 and 1 long. A list of one action gives a
    // chunk of 0 and comes back as it is.
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        // The 400 reruns are shared by all chunk sizes. Once they are spent, no more is cut and
        // the list found so far is returned.
        for (std::size_t at = 0; at + chunk <= actions.size() && reruns++ < 400;) {
            std::vector<Action> fewer(actions.begin(), actions.begin() + at);
            fewer.insert(fewer.end(), actions.begin() + at + chunk, actions.end());
            // Any failure counts, not just the one first seen, so the shortened list may break a
            // different rule.
            if (MonkeyRun(fewer).run()) {
                // at stays where it is, since the actions after the cut have moved up to that
                // place.
                actions = std::move(fewer);
            } else {
                at += chunk;
            }
        }
    }
    return actions;
}

} // namespace

class Monkey : public ::testing::TestWithParam<unsigned> {};

TEST_P(Monkey, EveryRuleHoldsAfterEveryAction) {
    const unsigned seed = GetParam();
    std::vector<Action> actions = randomActions(seed, 5000);
    const auto failure = MonkeyRun(actions).run();
    if (!failure) {
        return;
    }
    // Nothing after the failing action can matter: a failure at index 41 keeps the first 42
    // actions for shrink.
    actions.resize(failure->first + 1);
    const auto shortest = shrink(actions);
    std::ostringstream steps;
    for (const Action& a : shortest) {
        steps << "\n  " << describe(a);
    }
    // Run once more for the message, because the short list may fail on another rule than the full
    // one; both texts are printed.
    const auto shortFailure = MonkeyRun(shortest).run();
    ADD_FAILURE() << "seed " << seed << ": " << failure->second << " after action "
                  << failure->first << "; reproduced by " << shortest.size() << " actions ("
                  << (shortFailure ? shortFailure->second : "?") << "):" << steps.str();
}

// Four seeds of 5,000 actions each: 20,000 actions in every test run.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1u, 2u, 3u, 4u));
