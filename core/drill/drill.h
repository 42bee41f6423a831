#pragma once

#include "core/drill/drill_values.h"
#include "core/drill/elapsed_clock.h"
#include "core/drill/keyboard.h"
#include "core/drill/problem_generator.h"
#include "core/host/buttons.h"
#include "core/host/window.h"
#include "core/outside/outside_world.h"
#include "core/panels/panel_set.h"
#include "core/record/run_record.h"

#include <array>
#include <string>
#include <string_view>

namespace drill {

// The practice drill: problems of two to five terms, the answer keypad and its check, the count
// of right answers, the hint and the clock. It holds the values of one run and its panels; a face
// draws the panels and passes clicks, keys and the clock's ticks in.
class Drill final : public host::Window {
  public:
    // Each problem shown, checked and hinted is written down in the run's record too.
    Drill(outside::RandomSource& random, outside::TimeOfDay& timeOfDay,
          const panels::TextMeasure& measure, record::RunRecord& record);

    // A click on the named button; the end of the program is the one request beyond the drill.
    host::Request press(std::string_view button) override { return buttons_.press(button); }
    // Timer1, every 1000 ms: shows the time since the run was started.
    void tick() override;
    host::KeyOutcome key(const host::KeyPress& key) override;
    static constexpr int clockIntervalMs = 1000;

    const panels::PanelSet& panels() const override { return panels_; }
    panels::PanelSet& panels() override { return panels_; }
    const DrillValues& values() const { return values_; }

  private:
    // The panels by role, each beside its name in the layout.
    struct Panels {
        explicit Panels(panels::PanelSet& set);
        panels::Panel& problemNumber;
        std::array<panels::Panel*, 5> terms;
        panels::Panel& answer;
        panels::Panel& verdict;
        panels::Panel& clock;
        panels::Panel& rightCount;
        std::array<panels::Panel*, 5> hintCells; // term 1 ... 5
        panels::Panel& hintCaption;
    };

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
    record::RunRecord& record_;
    panels::PanelSet panels_;
    Panels panel_;
    host::Buttons buttons_;
    DrillValues values_;
    ElapsedClock elapsedClock_;
};

} // namespace drill
