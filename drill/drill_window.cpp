/*
 * Runs a drill of signed sums: builds the window, connects its buttons and keys, and keeps the
 * state of a run in values_. start resets the problem number, the count and the clock; it and
 * nextProblem then call mondaiteiji, which shows a new problem and stores its sum. Keypad
 * characters collect as text in kotae, which check reads as a number and compares with that sum.
 * Keyboard input clicks the matching button, so both ways of typing share one path. The clock
 * shows nothing until a start has set keisoku to 1.
 */
#include "drill/drill_window.h"

#include "display/colours.h"
#include "display/number_text.h"
#include "display/picture_panel.h"
#include "display/program_end.h"

#include <QKeyEvent>
#include <QTimer>

namespace drill {

using display::PicturePanel;

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// How long a button shows pressed when a key of the keyboard pressed it.
constexpr int keyFeedbackMs = 150;

// The window with the drill's layout built on it, ready for its controls to be found by role.
const QWidget& laidOut(QDialog& window) {
    window.setObjectName(QStringLiteral("Form1"));
    display::applyWindowLayout(window, drillWindow);
    display::buildLayout(window, drillControls);
    return window;
}

} // namespace

// controls_ is const and finds its widgets while it is initialised, so laidOut builds them inside
// the initialiser list; the QDialog base is already complete by then.
DrillWindow::DrillWindow(outside::RandomSource& random, outside::TimeOfDay& timeOfDay,
                         QWidget* parent)
    : QDialog(parent), random_(random), timeOfDay_(timeOfDay), controls_(laidOut(*this)),
      timer1_(new QTimer(this)) {
    display::setFocusOrder(*this, {"Command2", "Command3", "Command18", "Command1", "Command4",
                                   "Command5", "Command6", "Command7", "Command8", "Command9",
                                   "Command10", "Command11", "Command12", "Command13", "Command14",
                                   "Command15", "Command16", "Command17", "Command19"});

    PicturePanel::readTogether(controls_.terms); // the problem is heard as one expression
    PicturePanel::readTogether(controls_.hintCells);

    using display::onClick;
    onClick(controls_.basicStart, this, [this] { start(ProblemKind::Basic); });
    onClick(controls_.standardStart, this, [this] { start(ProblemKind::Standard); });
    onClick(controls_.nextProblem, this, [this] { nextProblem(); });
    onClick(controls_.end, this, [] { program::end(); });
    for (std::size_t i = 0; i < keypad.size(); ++i) {
        // i is captured by value, as the loop variable is gone by the time a key is clicked.
        onClick(*controls_.keys[i], this, [this, i] { kotaehyoji(keypad[i].appends); });
    }
    onClick(controls_.clearAnswer, this, [this] { clearAnswer(); });
    onClick(controls_.check, this, [this] { check(); });
    onClick(controls_.hint, this, [this] { hint(); });

    for (std::size_t i = 0; i < keypad.size(); ++i) {
        controls_.keys[i]->setToolTip(QStringLiteral("キーボード: %1").arg(keypad[i].appends));
    }
    controls_.clearAnswer.setToolTip(QStringLiteral("キーボード: Backspace / Delete"));
    controls_.check.setToolTip(QStringLiteral("キーボード: Enter"));

    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &QTimer::timeout, this, &DrillWindow::clockTick);
    timer1_->setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5 % early
    timer1_->start(1000);
}

QPushButton* DrillWindow::buttonForKey(const QKeyEvent& event) const {
    // Shift is not in this list, because many layouts need it to type "+". Combinations such as
    // Ctrl+1 are left to QDialog.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return nullptr;
    }
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return &controls_.clearAnswer;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return &controls_.check;
    default:
        break;
    }
    // By the character typed, so every keyboard layout and the number pad work alike.
    for (std::size_t i = 0; i < keypad.size(); ++i) {
        if (!event.text().isEmpty() && event.text() == QLatin1String(keypad[i].appends)) {
            return controls_.keys[i];
        }
    }
    return nullptr;
}

void DrillWindow::keyPressEvent(QKeyEvent* event) {
    if (QPushButton* button = buttonForKey(*event)) {
        button->click();
        // click() leaves the button up again, so setDown has to follow it. The button is also the
        // timer's context, so the release is dropped if the button is destroyed first.
        button->setDown(true); // shows the learner which key the program took
        QTimer::singleShot(keyFeedbackMs, button, [button] { button->setDown(false); });
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        return; // one stray key must not throw away the run, its count and its clock
    }
    QDialog::keyPressEvent(event);
}

// shurui must be set before mondaiteiji, which reads the kind back from it. The hint caption is
// left as it is, unlike in nextProblem.
void DrillWindow::start(ProblemKind kind) {
    values_.shurui = static_cast<std::int16_t>(kind);
    // clockTick rounds its readings to float in the same way; near the end of the day a float
    // steps by 1/128 s, fine enough for whole seconds.
    values_.kaishi = static_cast<float>(timeOfDay_.secondsSinceMidnight());
    elapsedClock_.restart(values_.kaishi);
    values_.keisoku = 1;
    values_.bango = 1;
    controls_.problemNumber.showNumber(values_.bango);
    clearProblem();
    values_.seitosu = 0;
    controls_.rightCount.showNumber(values_.seitosu);
    mondaiteiji();
}

// Works before a first start too: bango goes from 0 to 1, shurui is still 0, and the clock stays
// off because keisoku is untouched.
void DrillWindow::nextProblem() {
    values_.bango = countUp(values_.bango);
    controls_.problemNumber.showNumber(values_.bango);
    clearProblem();
    controls_.hintCaption.clear();
    mondaiteiji();
}

void DrillWindow::clearProblem() {
    // Zeroed because mondaiteiji adds up all five places: values left from a longer problem would
    // spoil the sum of a shorter one.
    values_.kou.fill(0);
    for (PicturePanel* term : controls_.terms) {
        term->clear();
    }
    controls_.answer.clear();
    controls_.verdict.clear();
    for (PicturePanel* cell : controls_.hintCells) {
        cell->clear();
    }
}

void DrillWindow::mondaiteiji() {
    values_.kotae.clear();
    const Problem problem = generateProblem(static_cast<ProblemKind>(values_.shurui), random_);
    values_.kousu = problem.termCount;
    // kou counts its terms from 1, problem.terms from 0.
    for (int i = 1; i <= problem.termCount; ++i) {
        values_.kou[i] = problem.terms[i - 1].value;
    }
    for (std::size_t j = 0; j < controls_.terms.size(); ++j) {
        controls_.terms[j]->printLine(text(problem.terms[j].written));
    }
    int sum = 0;
    for (int i = 1; i <= 5; ++i) {
        sum += values_.kou[i];
    }
    values_.seikai = static_cast<std::int16_t>(sum);
}

void DrillWindow::kotaehyoji(const std::string& key) {
    if (key == "cls") {
        values_.kotae.clear();
        controls_.answer.clear();
        return;
    }
    controls_.answer.clear();
    values_.kotae += key;
    controls_.answer.printLine(text(values_.kotae));
}

void DrillWindow::clearAnswer() {
    controls_.verdict.clear();
    kotaehyoji("cls");
}

void DrillWindow::check() {
    PicturePanel& verdict = controls_.verdict;
    verdict.clear();
    // Reads only the leading number, so "5-2" counts as 5 and an empty answer as 0. A double lets
    // even twenty-two typed fives be compared with the 16-bit sum.
    const double x = numbers::readLeadingNumber(values_.kotae);
    if (x == values_.seikai) {
        verdict.setTextColour(display::colours::lightBlue);
        verdict.printLine(QStringLiteral("正解です"));
        verdict.printLine(QStringLiteral("次の問題に挑戦しよう！"));
        values_.seitosu = countUp(values_.seitosu);
        controls_.rightCount.showNumber(values_.seitosu);
    } else {
        verdict.setTextColour(display::colours::lightRed);
        verdict.printLine(QStringLiteral("間違いです。"));
        verdict.printLine(QStringLiteral("再入力せよ（ヒント参照）。"));
    }
}

void DrillWindow::hint() {
    for (PicturePanel* cell : controls_.hintCells) {
        cell->clear();
    }
    // Terms 1 and 2 always; 3 to 5 as far as the problem has them.
    for (int k = 1; k <= 5; ++k) {
        // With three terms the loop stops at k = 4; with no problem yet kousu is 0 and the first
        // two cells still show zeros.
        if (k > 2 && k > values_.kousu) {
            break;
        }
        controls_.hintCells[k - 1]->printSigned(values_.kou[k]);
    }
    controls_.hintCaption.printLine(QStringLiteral("赤字、黒字を集めて合わせる"));
}

void DrillWindow::clockTick() {
    const auto now = static_cast<float>(timeOfDay_.secondsSinceMidnight());
    if (values_.keisoku != 1) {
        return;
    }
    controls_.clock.clear();
    controls_.clock.printLine(text(clockText(elapsedClock_.elapsed(now))));
}

} // namespace drill
