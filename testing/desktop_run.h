#pragma once

#include "core/chance/random_draw.h"
#include "core/drill/drill.h"
#include "core/drill/drill_values.h"
#include "desktop/kit/layout_table.h"
#include "desktop/windows/desktop_face.h"
#include "desktop/windows/drill_window.h"
#include "desktop/windows/explanation_window.h"
#include "testing/drive.h"
#include "testing/set_time_of_day.h"

#include <QTimer>

// The desktop program for a test: started, its menu open, with the pupil's ways to the other
// windows. Each window's timer is held still, so that only the test moves the demonstration and
// the clock (tick), unless the test asks for them running.
class DesktopRun {
  public:
    enum class Timers { Held, Running };
    DesktopRun(outside::RandomSource& random, outside::TimeOfDay& time,
               Timers timers = Timers::Held)
        : face(random, time), timers_(timers) {
        face.start();
        holdTimer(menu());
    }

    QWidget& menu() const { return *face.window("初期メニュー"); }
    // 練習問題をする
    desktop::DrillWindow& openDrill() {
        click(menu(), "Command2");
        auto& drill = dynamic_cast<desktop::DrillWindow&>(*face.window("Form1"));
        holdTimer(drill);
        return drill;
    }
    // 考え方の説明を見る
    desktop::ExplanationWindow& openPage() {
        click(menu(), "Command1");
        return dynamic_cast<desktop::ExplanationWindow&>(*face.window("説明ページ"));
    }
    // The open drill's values.
    const drill::DrillValues& values() const {
        return dynamic_cast<const drill::Drill&>(*face.session().window("Form1")).values();
    }
    // The window's timer fires.
    void tick(const char* window) { face.tick(window); }

    desktop::DesktopFace face;

  private:
    void holdTimer(const QWidget& window) const {
        if (timers_ == Timers::Held) {
            desktop::control<QTimer>(window, "Timer1").stop();
        }
    }
    Timers timers_;
};

// The explanation page as the pupil opens it, in a run of its own.
struct PageRun {
    chance::MersenneSequence random;
    SetTimeOfDay time;
    DesktopRun run{random, time};
    desktop::ExplanationWindow& page = run.openPage();
};
