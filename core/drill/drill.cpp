#include "core/drill/drill.h"

#include "core/drill/drill_buttons.h"
#include "core/drill/drill_layout.h"
#include "core/drill/keyboard.h"
#include "core/numbers/number_text.h"
#include "core/panels/colours.h"

namespace drill {

using panels::Panel;

Drill::Panels::Panels(panels::PanelSet& set)
    : problemNumber(set["Picture6"]), terms{&set["Picture2(0)"], &set["Picture2(1)"],
                                            &set["Picture2(2)"], &set["Picture2(3)"],
                                            &set["Picture2(4)"]},
      answer(set["Picture4"]), verdict(set["Picture5"]), clock(set["Picture7"]),
      rightCount(set["Picture8"]), hintCells{&set["Picture9"], &set["Picture10"], &set["Picture11"],
                                             &set["Picture12"], &set["Picture13"]},
      hintCaption(set["Picture14"]) {}

Drill::Drill(outside::RandomSource& random, outside::TimeOfDay& timeOfDay,
             const panels::TextMeasure& measure, record::RunRecord& record)
    : random_(random), timeOfDay_(timeOfDay), record_(record), panels_(drillWindow, measure),
      panel_(panels_) {
    Panel::readTogether(panel_.terms); // the problem is heard as one expression
    Panel::readTogether(panel_.hintCells);

    buttons_.on(buttons::basicStart, [this] { start(ProblemKind::Basic); });
    buttons_.on(buttons::standardStart, [this] { start(ProblemKind::Standard); });
    buttons_.on(buttons::nextProblem, [this] { nextProblem(); });
    buttons_.on(buttons::end, [] { return host::endProgram; });
    for (const KeypadKey& key : keypad) {
        buttons_.on(key.name, [this, &key] { kotaehyoji(key.appends); });
    }
    buttons_.on(buttons::clearAnswer, [this] { clearAnswer(); });
    buttons_.on(buttons::check, [this] { check(); });
    buttons_.on(buttons::hint, [this] { hint(); });
}

void Drill::start(ProblemKind kind) {
    values_.shurui = static_cast<std::int16_t>(kind);
    values_.kaishi = static_cast<float>(timeOfDay_.secondsSinceMidnight());
    elapsedClock_.restart(values_.kaishi);
    values_.keisoku = 1;
    values_.bango = 1;
    panel_.problemNumber.showNumber(values_.bango);
    clearProblem();
    values_.seitosu = 0;
    panel_.rightCount.showNumber(values_.seitosu);
    mondaiteiji();
}

void Drill::nextProblem() {
    values_.bango = countUp(values_.bango);
    panel_.problemNumber.showNumber(values_.bango);
    clearProblem();
    panel_.hintCaption.clear();
    mondaiteiji();
}

void Drill::clearProblem() {
    values_.kou.fill(0);
    for (Panel* term : panel_.terms) {
        term->clear();
    }
    panel_.answer.clear();
    panel_.verdict.clear();
    for (Panel* cell : panel_.hintCells) {
        cell->clear();
    }
}

void Drill::mondaiteiji() {
    values_.kotae.clear();
    const Problem problem = generateProblem(static_cast<ProblemKind>(values_.shurui), random_);
    values_.kousu = problem.termCount;
    for (int i = 1; i <= problem.termCount; ++i) {
        values_.kou[i] = problem.terms[i - 1].value;
    }
    for (std::size_t j = 0; j < panel_.terms.size(); ++j) {
        panel_.terms[j]->printLine(problem.terms[j].written);
    }
    int sum = 0;
    for (int i = 1; i <= 5; ++i) {
        sum += values_.kou[i];
    }
    values_.seikai = static_cast<std::int16_t>(sum);
    record_.presented(static_cast<ProblemKind>(values_.shurui), problem);
}

void Drill::kotaehyoji(const std::string& key) {
    if (key == "cls") {
        values_.kotae.clear();
        panel_.answer.clear();
        return;
    }
    panel_.answer.clear();
    values_.kotae += key;
    panel_.answer.printLine(values_.kotae);
}

void Drill::clearAnswer() {
    panel_.verdict.clear();
    kotaehyoji("cls");
}

void Drill::check() {
    Panel& verdict = panel_.verdict;
    verdict.clear();
    const double x = numbers::readLeadingNumber(values_.kotae);
    record_.checked(x == values_.seikai);
    if (x == values_.seikai) {
        verdict.setTextColour(colours::lightBlue);
        verdict.printLine("正解です");
        verdict.printLine("次の問題に挑戦しよう！");
        values_.seitosu = countUp(values_.seitosu);
        panel_.rightCount.showNumber(values_.seitosu);
    } else {
        verdict.setTextColour(colours::lightRed);
        verdict.printLine("間違いです。");
        verdict.printLine("再入力せよ（ヒント参照）。");
    }
}

void Drill::hint() {
    for (Panel* cell : panel_.hintCells) {
        cell->clear();
    }
    // Terms 1 and 2 always; 3 to 5 as far as the problem has them.
    for (int k = 1; k <= 5; ++k) {
        if (k > 2 && k > values_.kousu) {
            break;
        }
        panel_.hintCells[k - 1]->printSigned(values_.kou[k]);
    }
    panel_.hintCaption.printLine("赤字、黒字を集めて合わせる");
    record_.hintShown();
}

host::KeyOutcome Drill::key(const host::KeyPress& key) {
    return outcomeOf(key);
}

void Drill::tick() {
    const auto now = static_cast<float>(timeOfDay_.secondsSinceMidnight());
    if (values_.keisoku != 1) {
        return;
    }
    panel_.clock.clear();
    panel_.clock.printLine(clockText(elapsedClock_.elapsed(now)));
}

} // namespace drill
