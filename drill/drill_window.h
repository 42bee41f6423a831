#pragma once

#include "display/outside_world.h"
#include "drill/drill_layout.h"
#include "drill/drill_values.h"
#include "drill/elapsed_clock.h"
#include "drill/problem_generator.h"

#include <QDialog>
#include <string>

class QKeyEvent;
class QTimer;

namespace drill {

// The practice drill: problems of two to five terms, the answer keypad and its check, the count
// of right answers, the hint and the clock.
class DrillWindow : public QDialog {
    Q_OBJECT

  public:
    DrillWindow(outside::RandomSource& random, outside::TimeOfDay& timeOfDay,
                QWidget* parent = nullptr);

    const DrillValues& values() const { return values_; }
    // Timer1's handler: shows the time since the run was started.
    void clockTick();

  protected:
    // Keys do what the on-screen key of the same meaning does; Escape does not close the drill.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPushButton* buttonForKey(const QKeyEvent& event) const;
    void start(ProblemKind kind);
    void nextProblem();
    // Empties the term values and the panels of the problem on screen, from terms to hint.
    void clearProblem();
    // mondaiteiji, "present a problem": a new problem from the random sequence, shown in the
    // term panels, with its term values and correct answer kept in the drill values.
    void mondaiteiji();
    // kotaehyoji, "show the answer": appends the key's character to the answer and shows it;
    // the key "cls" empties it.
    void kotaehyoji(const std::string& key);
    void clearAnswer();
    void check();
    void hint();

    outside::RandomSource& random_;
    outside::TimeOfDay& timeOfDay_;
    const DrillControls controls_;
    DrillValues values_;
    ElapsedClock elapsedClock_;
    QTimer* timer1_;
};

} // namespace drill
