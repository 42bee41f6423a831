#include "desktop/windows/desktop_face.h"

#include "core/drill/drill_layout.h"
#include "core/explanation/explanation_layout.h"
#include "core/menu/menu_layout.h"
#include "desktop/kit/key_press.h"
#include "desktop/kit/layout_table.h"
#include "desktop/kit/program_end.h"
#include "desktop/windows/drill_window.h"
#include "desktop/windows/explanation_window.h"
#include "desktop/windows/menu_window.h"
#include "desktop/windows/window_wiring.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <array>

namespace desktop {

DesktopFace::DesktopFace(outside::RandomSource& random, outside::TimeOfDay& timeOfDay)
    : session_(random, timeOfDay, measure_) {
    // Which device the pupil used last, and the program losing the keyboard.
    qApp->installEventFilter(this);
}

DesktopFace::~DesktopFace() {
    qApp->removeEventFilter(this);
    for (auto shown = windows_.rbegin(); shown != windows_.rend(); ++shown) {
        delete shown->widget.data();
    }
    // And the windows closed before, still waiting to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DesktopFace::start() {
    perform(session_.start(lastDevice()));
}

QWidget* DesktopFace::window(std::string_view name) const {
    for (const Shown& shown : windows_) {
        if (name == shown.layout->name) {
            return shown.widget;
        }
    }
    return nullptr;
}

DesktopFace::Shown* DesktopFace::shown(const layout::WindowLayout* layout) {
    for (Shown& shown : windows_) {
        if (shown.layout == layout) {
            return &shown;
        }
    }
    return nullptr;
}

session::Device DesktopFace::lastDevice() const {
    return byKeyboard_ ? session::Device::Keyboard : session::Device::Pointer;
}

void DesktopFace::tick(std::string_view window) {
    perform(session_.tick(window));
}

void DesktopFace::pressed(std::string_view window, std::string_view button) {
    perform(session_.press(window, button, lastDevice()));
}

void DesktopFace::closeBox(std::string_view window) {
    perform(session_.closeBox(window, lastDevice()));
}

bool DesktopFace::keyDown(const QKeyEvent& event) {
    const session::Reply reply = session_.keyDown(keyPress(event));
    perform(reply);
    return reply.keyTaken;
}

void DesktopFace::keyUp(const QKeyEvent& event) {
    perform(session_.keyUp(keyPress(event)));
}

bool DesktopFace::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        byKeyboard_ = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        byKeyboard_ = false;
        break;
    case QEvent::ApplicationStateChange:
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
            perform(session_.focusLost()); // keys let go in another program are up
        }
        break;
    default:
        break;
    }
    return false;
}

namespace {

// Each window of the program as the desktop shows it: its widget, made over the window below.
template <class Shows>
QWidget* make(const panels::PanelSet& panels, WindowInputs& inputs, QWidget* below) {
    return new Shows(panels, inputs, below);
}
struct DesktopWindow {
    const layout::WindowLayout* layout;
    QWidget* (*make)(const panels::PanelSet&, WindowInputs&, QWidget* below);
};
const std::array<DesktopWindow, 3> desktopWindows{{
    {&menu::menuWindow, make<MenuWindow>},
    {&explanation::explanationWindow, make<ExplanationWindow>},
    {&drill::drillWindow, make<DrillWindow>},
}};

} // namespace

void DesktopFace::open(const session::effects::Open& effect) {
    const panels::PanelSet& panels = *session_.panelsOf(effect.window->name);
    QWidget* below = windows_.empty() ? nullptr : windows_.back().widget.data();
    const auto shows =
        std::find_if(desktopWindows.begin(), desktopWindows.end(),
                     [&](const DesktopWindow& w) { return w.layout == effect.window; });
    QWidget* widget = shows->make(panels, *this, below);
    // The window system places it, as it places any window: a dialog over the one below.
    if (effect.modal) {
        widget->setWindowModality(Qt::ApplicationModal);
    }
    windows_.push_back({effect.window, widget, nullptr});
    widget->show();
}

void DesktopFace::perform(const session::Reply& reply) {
    using namespace session::effects;
    for (const session::Effect& effect : reply.effects) {
        const layout::WindowLayout* window = session::windowOf(effect);
        Shown* target = window ? shown(window) : nullptr;
        QWidget* widget = target ? target->widget.data() : nullptr;
        std::visit(
            session::Each{
                [](const End&) { program::end(); },
                [&](const StopTimer&) {
                    if (target && target->timer) {
                        target->timer->stop();
                    }
                },
                [&](const Close&) {
                    if (widget) {
                        wiringOf(*widget)->close();
                    }
                    std::erase_if(windows_, [&](const Shown& s) { return s.layout == window; });
                },
                [&](const Draw& draw) {
                    if (widget) {
                        panel(*widget, QString::fromUtf8(draw.panel->row().name)).refresh();
                    }
                },
                [&](const Announce& announce) {
                    if (widget) {
                        wiringOf(*widget)->announce(announce.words);
                    }
                },
                [&](const Open& open) { this->open(open); },
                [&](const StartTimer& timer) {
                    if (widget) {
                        startTimer(*target, timer.intervalMs);
                    }
                },
                [&](const ShowPressed& shown) {
                    if (widget) {
                        // Shows the learner which key the program took.
                        QPushButton& key = button(*widget, QString::fromUtf8(shown.button));
                        key.setDown(true);
                        QTimer::singleShot(shown.forMs, &key, [&key] { key.setDown(false); });
                    }
                },
                [&](const Focus& focus) {
                    // The desktop's buttons show the focus mark wherever the focus is.
                    if (widget) {
                        control<QWidget>(*widget, QString::fromUtf8(focus.button))
                            .setFocus(Qt::OtherFocusReason);
                    }
                },
            },
            effect);
    }
}

void DesktopFace::startTimer(Shown& target, int intervalMs) {
    auto* timer = new QTimer(target.widget);
    timer->setObjectName(QStringLiteral("Timer1"));
    // A coarse timer may fire up to 5 % early: never the first cards before two seconds, never a
    // clock a second ahead.
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this,
            [this, name = std::string(target.layout->name)] { tick(name); });
    timer->start(intervalMs);
    target.timer = timer;
}

} // namespace desktop
