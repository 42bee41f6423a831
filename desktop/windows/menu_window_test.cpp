#include "desktop/kit/card_pictures.h"
#include "desktop/kit/layout_table.h"
#include "desktop/kit/shape.h"
#include "desktop/windows/drill_window.h"
#include "desktop/windows/explanation_window.h"
#include "testing/approval.h"
#include "testing/desktop_run.h"
#include "testing/drive.h"
#include "testing/scripted_draws.h"
#include "testing/set_time_of_day.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using desktop::control;
using desktop::panel;

namespace {

class MenuWindowTest : public ::testing::Test {
  protected:
    // Clicks a menu button that opens a modal window, runs `inside` while it is open, closes it,
    // and checks that the window and all it held are gone.
    void whileOpen(const char* button, std::function<void(QDialog&)> inside) {
        click(menu, button);
        QPointer<QDialog> modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_FALSE(modal.isNull());
        inside(*modal);
        modal->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(modal.isNull()) << button << ": discarded once closed";
    }

    ScriptedDraws draws;
    SetTimeOfDay time;
    DesktopRun run{draws, time, DesktopRun::Timers::Running};
    QWidget& menu = run.menu();
};

} // namespace

TEST_F(MenuWindowTest, WindowAndControlsAreWhereTheLayoutPutsThem) {
    EXPECT_EQ(menu.windowTitle(), "ミトランメニュー");
    EXPECT_EQ(menu.size(), QSize(792, 522));
    EXPECT_EQ(renderedImage(menu).pixelColor(5, 5),
              QColor(0xC0FFFF)); // the background, where no control lies

    const struct {
        const char* name;
        QRect place;
        const char* caption;
    } buttons[] = {{"Command1", {456, 24, 217, 33}, "考え方の説明を見る"},
                   {"Command2", {456, 72, 217, 33}, "練習問題をする"},
                   {"Command3", {456, 120, 217, 33}, "終了する"}};
    for (const auto& b : buttons) {
        const auto& button = control<QPushButton>(menu, b.name);
        EXPECT_EQ(button.geometry(), b.place);
        EXPECT_EQ(button.text(), b.caption);
        EXPECT_EQ(button.font().pixelSize(), 21);
        EXPECT_TRUE(button.font().bold());
    }

    const auto& title = control<QLabel>(menu, "Label1");
    EXPECT_EQ(title.geometry(), QRect(64, 32, 361, 89));
    EXPECT_EQ(title.text(), "トランプを用いてミトラ\nンをする");
    EXPECT_EQ(title.font().pixelSize(), 37);
    EXPECT_EQ(title.palette().color(QPalette::WindowText), QColor(0xFF0000));
    EXPECT_EQ(title.palette().color(QPalette::Window), QColor(0x80FFFF));

    const auto& frame = control<desktop::Shape>(menu, "Shape1");
    EXPECT_EQ(frame.geometry(), QRect(56, 24, 377, 105));
    EXPECT_EQ(frame.lineWidth(), 5);
    EXPECT_EQ(frame.lineColour(), QColor(0x8080FF));
    EXPECT_FALSE(frame.fill().has_value());

    const auto& rule = control<QLabel>(menu, "Label2");
    EXPECT_EQ(rule.geometry(), QRect(0, 192, 769, 57));
    // The blanks where the line breaks hang at its end, unseen.
    EXPECT_EQ(rule.text(), "　トランプの赤いカードを負の数、黒いカードを正の数とします。\n"
                           "このプログラムは、代数和の考え方を用いて計算します。");
    EXPECT_EQ(rule.palette().color(QPalette::Window), QColor(0x80FF80));

    const int cardXs[] = {96, 216, 336};
    for (int i = 0; i < 3; ++i) {
        const auto& place = panel(menu, QString("Picture%1").arg(i + 3));
        EXPECT_EQ(place.geometry(), QRect(cardXs[i], 256, 105, 145));
        EXPECT_EQ(place.border(), desktop::Border::Sunken);
    }
    const int cellXs[] = {96, 216, 336, 464, 584};
    const QColor cellColours[] = {0x0000C0, 0x0000C0, 0x0000C0, Qt::black, 0x800080};
    for (int j = 0; j < 5; ++j) {
        const auto& cell = panel(menu, QString("Picture6(%1)").arg(j));
        EXPECT_EQ(cell.geometry(), QRect(cellXs[j], 400, 105, 65));
        EXPECT_EQ(cell.textColour(), cellColours[j]);
        EXPECT_EQ(cell.font().pixelSize(), 64);
        EXPECT_EQ(cell.border(), desktop::Border::None);
    }
}

TEST_F(MenuWindowTest, FocusStartsOnTheFirstButtonAndTabsThroughTheThree) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(menu.focusWidget()->objectName(), "Command1");
    EXPECT_EQ(control<QWidget>(menu, "Command1").nextInFocusChain()->objectName(), "Command2");
    EXPECT_EQ(control<QWidget>(menu, "Command2").nextInFocusChain()->objectName(), "Command3");
}

// A window closed returns the focus to the button that opened it, whether a click or a key
// pressed that button, and wherever the focus stood before.
TEST_F(MenuWindowTest, FocusComesBackToTheButtonThatOpenedTheWindow) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    struct Case {
        const char* focusedBefore;
        const char* opener;
    };
    for (const Case& c : {Case{"Command1", "Command2"}, Case{"Command2", "Command1"},
                          Case{"Command2", "Command2"}}) {
        control<QWidget>(menu, c.focusedBefore).setFocus(Qt::TabFocusReason);
        whileOpen(c.opener, [](QDialog&) {});
        EXPECT_EQ(menu.focusWidget()->objectName(), c.opener) << "before: " << c.focusedBefore;
    }
}

TEST_F(MenuWindowTest, DemonstrationShowsNothingBeforeItsFirstTick) {
    const auto& timer = control<QTimer>(menu, "Timer1");
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 2000);
    EXPECT_EQ(timer.timerType(), Qt::PreciseTimer); // the first cards never before two seconds
    for (const char* name : {"Picture3", "Picture4", "Picture5"}) {
        EXPECT_EQ(panel(menu, name).picture(), nullptr);
    }
    for (int j = 0; j < 5; ++j) {
        EXPECT_TRUE(panel(menu, QString("Picture6(%1)").arg(j)).lines().empty());
    }
    EXPECT_EQ(draws.taken(), 0);

    for (int v : {2, -4, 0}) {
        draws.addIndex(v + 5, 11);
    }
    run.tick("初期メニュー");
    EXPECT_EQ(panel(menu, "Picture4").picture(), &cards::card(-4));
    EXPECT_EQ(panel(menu, "Picture6(4)").texts(), QStringList{"-2"});
}

TEST_F(MenuWindowTest, EndButtonEndsTheProgramWithStatusZero) {
    QPointer<QTimer> timer = &control<QTimer>(menu, "Timer1");
    QPointer<QWidget> shown = &menu;
    QTimer::singleShot(0, [this] { click(menu, "Command3"); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(shown.isNull() || !shown->isVisible());
    EXPECT_TRUE(timer.isNull() || !timer->isActive());
    EXPECT_EQ(run.face.window("初期メニュー"), nullptr);
}

TEST_F(MenuWindowTest, ExplanationOpensModallyAndTheDemonstrationKeepsRunning) {
    whileOpen("Command1", [&](QDialog& page) {
        EXPECT_NE(qobject_cast<desktop::ExplanationWindow*>(&page), nullptr);
        EXPECT_TRUE(page.isModal());
        EXPECT_TRUE(control<QTimer>(menu, "Timer1").isActive());
    });
}

TEST_F(MenuWindowTest, EveryDrillOpeningIsAFreshWindowAndTheMenuTakesNoInputMeanwhile) {
    draws.addIndex(2, 10); // five magnitudes and two selectors for one basic problem
    for (int i = 0; i < 6; ++i) {
        draws.addIndex(1, 10);
    }
    whileOpen("Command2", [&](QDialog& window) {
        auto& drill = dynamic_cast<desktop::DrillWindow&>(window);
        EXPECT_EQ(drill.windowTitle(), "Form1");
        click(drill, "Command18");
        EXPECT_EQ(run.values().bango, 1);
        // Application-modal: the window system keeps every click away from the menu.
        EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(QApplication::activeModalWidget(), &window);
        // Nor does a click that reaches it take effect.
        click(menu, "Command1");
        EXPECT_EQ(QApplication::activeModalWidget(), &window);
    });
    whileOpen("Command2", [&](QDialog& window) {
        auto& drill = dynamic_cast<desktop::DrillWindow&>(window);
        EXPECT_EQ(run.values().bango, 0);
        EXPECT_EQ(run.values().shurui, 0);
        EXPECT_TRUE(panel(drill, "Picture6").lines().empty());
    });
}

TEST_F(MenuWindowTest, MenuAndDrillTakeTheirDrawsFromOneSequenceInTheOrderOfEvents) {
    // Tick: cards 1, 2, 3; drill start: magnitudes 4 4 0 0 0, selectors "+ " "+ "; tick: -1 -2 -3.
    for (int v : {1, 2, 3}) {
        draws.addIndex(v + 5, 11);
    }
    for (int d : {4, 4, 0, 0, 0}) {
        draws.addIndex(d, 10);
    }
    draws.addIndex(1, 10);
    draws.addIndex(1, 10);
    for (int v : {-1, -2, -3}) {
        draws.addIndex(v + 5, 11);
    }

    run.tick("初期メニュー");
    whileOpen("Command2", [&](QDialog& window) {
        auto& drill = dynamic_cast<desktop::DrillWindow&>(window);
        click(drill, "Command18");
        EXPECT_EQ(run.values().seikai, 8);
        run.tick("初期メニュー"); // the demonstration goes on under the drill
    });
    EXPECT_EQ(draws.taken(), 13);
    EXPECT_EQ(panel(menu, "Picture6(4)").texts(), QStringList{"-6"});
}

TEST_F(MenuWindowTest, ClosingTheMenuEndsTheProgram) {
    QPointer<QWidget> shown = &menu;
    QTimer::singleShot(0, [this] { menu.close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(shown.isNull() || !shown->isVisible());
    EXPECT_EQ(run.face.window("初期メニュー"), nullptr);
}
