#pragma once

#include "drill_values.h"
#include "elapsed_clock.h"
#include "random_draw.h"
#include "time_of_day.h"

#include <QDialog>
#include <string>

class QTimer;

namespace display {
class PicturePanel;
}

namespace drill {

// The practice drill: problems of two to five terms, the answer keypad and its check, the count
// of right answers, the hint and the clock.
class DrillWindow : public QDialog {
    Q_OBJECT

  public:
    DrillWindow(display::RandomSource& random, TimeOfDay& timeOfDay, QWidget* parent = nullptr);

    const DrillValues& values() const { return values_; }
    // Timer1's handler: shows the time since the run was started.
    void clockTick();

  private:
    void start(std::int16_t kind);
    void nextProblem();
    void mondaiteiji();
    void kotaehyoji(const std::string& key);
    void correct();
    void check();
    void hint();

    display::PicturePanel& panel(const char* name) const;
    template <class Handler> void connectButton(const char* name, Handler handler);

    display::RandomSource& random_;
    TimeOfDay& timeOfDay_;
    DrillValues values_;
    ElapsedClock elapsedClock_;
    QTimer* timer1_;
};

} // namespace drill
