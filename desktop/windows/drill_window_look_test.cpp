// The drill window as the learner sees it, compared with reviewed images.
#include "core/chance/random_draw.h"
#include "testing/approval.h"
#include "testing/desktop_run.h"
#include "testing/drive.h"
#include "testing/scripted_draws.h"
#include "testing/set_time_of_day.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>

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
        run.tick("Form1");
    }

    ScriptedDraws draws;
    SetTimeOfDay time{36000.0};
    DesktopRun run{draws, time};
    desktop::DrillWindow& window = run.openDrill();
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
    DesktopRun run{sequence, time};
    desktop::DrillWindow& window = run.openDrill();
    click(window, "Command1");
    for (int i = 0; i < 122; ++i) {
        click(window, "Command2");
    }
    for (const char* key : {"Command6", "Command14", "Command15", "Command16", "Command7",
                            "Command11", "Command13", "Command8", "Command10", "Command12"}) {
        click(window, key);
    }
    time.pass(3599.0);
    run.tick("Form1");
    EXPECT_TRUE(matchesApproved(renderedImage(window), "drill-long-run"));
}

// The contrast ratio of two colours, as the web's accessibility guidelines define it.
double contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The focus mark, on a keypad key and on a start button: the window shown and active, as the
// learner has it.
TEST(DrillWindowLookFocus, TheFocusedButtonShowsItsMark) {
    ScriptedDraws draws;
    SetTimeOfDay time{36000.0};
    DesktopRun run{draws, time};
    desktop::DrillWindow& window = run.openDrill();
    QApplication::setActiveWindow(&window);
    for (const auto& [button, image] :
         {std::pair{"Command13", "drill-focus-key"}, std::pair{"Command18", "drill-focus-start"}}) {
        window.findChild<QWidget*>(QString::fromLatin1(button))->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage shown = renderedImage(window);
        EXPECT_TRUE(matchesApproved(shown, QString::fromLatin1(image))) << button;
        // Across the left edge at mid-height: the background, a mark 2 px wide, the face.
        const QWidget* focused = window.findChild<QWidget*>(QString::fromLatin1(button));
        const QPoint edge = focused->mapTo(&window, QPoint(0, focused->height() / 2));
        const QColor outside = shown.pixelColor(edge + QPoint(-1, 0));
        const QColor face = shown.pixelColor(edge + QPoint(4, 0));
        for (int x : {0, 1}) {
            const QColor mark = shown.pixelColor(edge + QPoint(x, 0));
            EXPECT_GE(contrast(mark, outside), 3.0) << button << " column " << x;
            EXPECT_GE(contrast(mark, face), 3.0) << button << " column " << x;
        }
    }
}
