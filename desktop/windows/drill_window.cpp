#include "desktop/windows/drill_window.h"

#include "core/drill/drill_layout.h"
#include "core/drill/keyboard.h"
#include "desktop/kit/announcer.h"
#include "desktop/kit/key_times.h"
#include "desktop/kit/layout_table.h"
#include "desktop/kit/program_end.h"

#include <QKeyEvent>
#include <QTimer>

namespace desktop {

namespace {

// How long a button shows pressed when a key of the keyboard pressed it.
constexpr int keyFeedbackMs = 150;

// The key itself, the same for its press and its release. macOS gives no scan code; its virtual
// key is the physical key there (elsewhere the virtual key is the symbol typed, which Shift
// changes).
unsigned physicalKey(const QKeyEvent& event) {
#ifdef Q_OS_MACOS
    return event.nativeVirtualKey();
#else
    return event.nativeScanCode();
#endif
}

drill::KeyPress keyPress(const QKeyEvent& event) {
    using Named = drill::KeyPress::Named;
    Named named = Named::Other;
    switch (event.key()) {
    case Qt::Key_Backspace:
        named = Named::Backspace;
        break;
    case Qt::Key_Delete:
        named = Named::Delete;
        break;
    case Qt::Key_Return:
        named = Named::Return;
        break;
    case Qt::Key_Enter:
        named = Named::Enter;
        break;
    case Qt::Key_Escape:
        named = Named::Escape;
        break;
    default:
        break;
    }
    return {
        .named = named,
        .text = event.text().toStdString(),
        .code = physicalKey(event),
        .withCommand =
            (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0,
        .autoRepeat = event.isAutoRepeat(),
        .time = key_times::timeOf(event),
    };
}

} // namespace

DrillWindow::DrillWindow(outside::RandomSource& random, outside::TimeOfDay& timeOfDay,
                         QWidget* parent)
    : QDialog(parent), announcer_(new Announcer(this)), drill_(random, timeOfDay, measure_, *this),
      timer1_(new QTimer(this)) {
    applyWindowLayout(*this, drill::drillWindow);
    buildLayout(*this, drill::drillWindow, drill_.panels());
    passClicks(*this, [this](const std::string& name) { drill_.press(name); });
    for (QPushButton* key : findChildren<QPushButton*>()) {
        const std::string name = key->objectName().toStdString();
        key->setToolTip(QString::fromStdString(drill::keyboardHint(name)));
        key->setAccessibleDescription(QString::fromStdString(drill::spokenKeyboardHint(name)));
    }

    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &QTimer::timeout, this, &DrillWindow::clockTick);
    timer1_->setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5 % early
    timer1_->start(drill::Drill::clockIntervalMs);
}

void DrillWindow::endProgram() {
    program::end();
}

void DrillWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        heldKeys_.forget();
    }
    QDialog::changeEvent(event);
}

void DrillWindow::keyReleaseEvent(QKeyEvent* event) {
    heldKeys_.release(keyPress(*event));
    QDialog::keyReleaseEvent(event);
}

void DrillWindow::keyPressEvent(QKeyEvent* event) {
    const drill::KeyOutcome outcome = heldKeys_.press(keyPress(*event));
    if (outcome.button) {
        QPushButton& key = button(*this, QString::fromUtf8(outcome.button));
        key.click();
        key.setDown(true); // shows the learner which key the program took
        QTimer::singleShot(keyFeedbackMs, &key, [&key] { key.setDown(false); });
    }
    if (!outcome.taken) {
        QDialog::keyPressEvent(event);
    }
}

DrillWindow::~DrillWindow() {
    removeControls(*this);
}

void DrillWindow::announce(std::string_view text) {
    announcer_->announce(text);
}

} // namespace desktop
