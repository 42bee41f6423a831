#include "drill_window.h"

#include "colours.h"
#include "drill_layout.h"
#include "number_text.h"
#include "picture_panel.h"
#include "problem_generator.h"
#include "program_end.h"

#include <QPushButton>
#include <QTimer>

namespace drill {

using display::PicturePanel;

namespace {
QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
} // namespace

DrillWindow::DrillWindow(display::RandomSource& random, TimeOfDay& timeOfDay, QWidget* parent)
    : QDialog(parent), random_(random), timeOfDay_(timeOfDay), timer1_(new QTimer(this)) {
    setObjectName(QStringLiteral("Form1"));
    display::applyWindowLayout(*this, drillWindow);
    display::buildLayout(*this, drillControls);
    display::setFocusOrder(*this, {"Command2", "Command3", "Command18", "Command1", "Command4",
                                   "Command5", "Command6", "Command7", "Command8", "Command9",
                                   "Command10", "Command11", "Command12", "Command13", "Command14",
                                   "Command15", "Command16", "Command17", "Command19"});

    connectButton("Command18", [this] { start(Basic); });
    connectButton("Command1", [this] { start(Standard); });
    connectButton("Command2", &DrillWindow::nextProblem);
    connectButton("Command3", [] { display::endProgram(); });
    for (const KeypadKey& key : keypad) {
        connectButton(key.name, [this, &key] { kotaehyoji(key.appends); });
    }
    connectButton("Command17", &DrillWindow::correct);
    connectButton("Command4", &DrillWindow::check);
    connectButton("Command19", &DrillWindow::hint);

    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &QTimer::timeout, this, &DrillWindow::clockTick);
    timer1_->setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5 % early
    timer1_->start(1000);
}

template <class Handler> void DrillWindow::connectButton(const char* name, Handler handler) {
    connect(&display::control<QPushButton>(*this, name), &QPushButton::clicked, this, handler);
}

PicturePanel& DrillWindow::panel(const char* name) const {
    return display::panel(*this, name);
}

void DrillWindow::start(std::int16_t kind) {
    values_.shurui = kind;
    values_.kaishi = static_cast<float>(timeOfDay_.secondsSinceMidnight());
    elapsedClock_.restart(values_.kaishi);
    values_.keisoku = 1;
    values_.bango = 1;
    panel("Picture6").clear();
    panel("Picture6").printNumber(values_.bango);
    values_.kou.fill(0);
    for (const char* name : hintCells) {
        panel(name).clear();
    }
    for (const char* name : termPanels) {
        panel(name).clear();
    }
    panel("Picture4").clear();
    panel("Picture5").clear();
    values_.seitosu = 0;
    panel("Picture8").clear();
    panel("Picture8").printNumber(values_.seitosu);
    mondaiteiji();
}

void DrillWindow::nextProblem() {
    values_.bango = countUp(values_.bango);
    panel("Picture6").clear();
    panel("Picture6").printNumber(values_.bango);
    values_.kou.fill(0);
    for (const char* name : termPanels) {
        panel(name).clear();
    }
    panel("Picture4").clear();
    panel("Picture5").clear();
    for (const char* name : hintCells) {
        panel(name).clear();
    }
    panel("Picture14").clear();
    mondaiteiji();
}

void DrillWindow::mondaiteiji() {
    values_.kotae.clear();
    const Problem problem = generateProblem(values_.shurui, random_);
    values_.kousu = problem.termCount;
    for (int i = 1; i <= problem.termCount; ++i) {
        values_.kou[i] = problem.terms[i - 1].value;
    }
    for (std::size_t j = 0; j < termPanels.size(); ++j) {
        panel(termPanels[j]).printLine(text(problem.terms[j].written));
    }
    int sum = 0;
    for (int i = 1; i <= 5; ++i) {
        sum += values_.kou[i];
    }
    values_.seikai = static_cast<std::int16_t>(sum);
}

void DrillWindow::kotaehyoji(const std::string& key) {
    PicturePanel& answer = panel("Picture4");
    if (key == "cls") {
        values_.kotae.clear();
        answer.clear();
        return;
    }
    answer.clear();
    values_.kotae += key;
    answer.printLine(text(values_.kotae));
}

void DrillWindow::correct() {
    panel("Picture5").clear();
    kotaehyoji("cls");
}

void DrillWindow::check() {
    PicturePanel& verdict = panel("Picture5");
    verdict.clear();
    const double x = display::readLeadingNumber(values_.kotae);
    if (x == values_.seikai) {
        verdict.setTextColour(display::colours::lightBlue);
        verdict.printLine(QStringLiteral("正解です"));
        verdict.printLine(QStringLiteral("次の問題に挑戦しよう！"));
        values_.seitosu = countUp(values_.seitosu);
        panel("Picture8").clear();
        panel("Picture8").printNumber(values_.seitosu);
    } else {
        verdict.setTextColour(display::colours::lightRed);
        verdict.printLine(QStringLiteral("間違いです。"));
        verdict.printLine(QStringLiteral("再入力せよ（ヒント参照）。"));
    }
}

void DrillWindow::hint() {
    for (const char* name : hintCells) {
        panel(name).clear();
    }
    // Terms 1 and 2 always; 3 to 5 as far as the problem has them.
    for (int k = 1; k <= 5; ++k) {
        if (k > 2 && k > values_.kousu) {
            break;
        }
        PicturePanel& cell = panel(hintCells[k - 1]);
        const long value = values_.kou[k];
        cell.setTextColour(display::colours::forSign(value));
        cell.printLine(text(display::signedText(value)));
    }
    panel("Picture14").printLine(QStringLiteral("赤字、黒字を集めて合わせる"));
}

void DrillWindow::clockTick() {
    const auto now = static_cast<float>(timeOfDay_.secondsSinceMidnight());
    if (values_.keisoku != 1) {
        return;
    }
    PicturePanel& clock = panel("Picture7");
    clock.clear();
    clock.printLine(text(clockText(elapsedClock_.elapsed(values_.kaishi, now))));
}

} // namespace drill
