#include "desktop/windows/desktop_face.h"

#include "core/drill/drill_layout.h"
#include "core/explanation/explanation_layout.h"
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

namespace desktop {

using Kind = session::Effect::Kind;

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

void DesktopFace::open(const session::Effect& effect) {
    const panels::PanelSet& panels = *session_.panelsOf(effect.window->name);
    QWidget* below = windows_.empty() ? nullptr : windows_.back().widget.data();
    QWidget* widget = nullptr;
    if (effect.window == &drill::drillWindow) {
        widget = new DrillWindow(panels, *this, below);
    } else if (effect.window == &explanation::explanationWindow) {
        widget = new ExplanationWindow(panels, *this, below);
    } else {
        widget = new MenuWindow(panels, *this, below);
    }
    // The window system places it, as it places any window: a dialog over the one below.
    if (effect.modal) {
        widget->setWindowModality(Qt::ApplicationModal);
    }
    windows_.push_back({effect.window, widget, nullptr});
    widget->show();
}

void DesktopFace::perform(const session::Reply& reply) {
    for (const session::Effect& effect : reply.effects) {
        Shown* target = effect.window ? shown(effect.window) : nullptr;
        QWidget* widget = target ? target->widget.data() : nullptr;
        switch (effect.kind) {
        case Kind::End:
            program::end();
            break;
        case Kind::StopTimer:
            if (target && target->timer) {
                target->timer->stop();
            }
            break;
        case Kind::Close:
            if (widget) {
                wiringOf(*widget)->close();
            }
            std::erase_if(windows_, [&](const Shown& s) { return s.layout == effect.window; });
            break;
        case Kind::Draw:
            if (widget) {
                panel(*widget, QString::fromUtf8(effect.control)).refresh();
            }
            break;
        case Kind::Announce:
            if (widget) {
                wiringOf(*widget)->announce(effect.text);
            }
            break;
        case Kind::Open:
            open(effect);
            break;
        case Kind::StartTimer:
            if (widget) {
                auto* timer = new QTimer(widget);
                timer->setObjectName(QStringLiteral("Timer1"));
                // A coarse timer may fire up to 5 % early: never the first cards before two
                // seconds, never a clock a second ahead.
                timer->setTimerType(Qt::PreciseTimer);
                connect(timer, &QTimer::timeout, this,
                        [this, name = std::string(effect.window->name)] { tick(name); });
                timer->start(effect.ms);
                target->timer = timer;
            }
            break;
        case Kind::ShowPressed:
            if (widget) {
                // Shows the learner which key the program took.
                QPushButton& key = button(*widget, QString::fromUtf8(effect.control));
                key.setDown(true);
                QTimer::singleShot(effect.ms, &key, [&key] { key.setDown(false); });
            }
            break;
        case Kind::Focus:
            // The desktop's buttons show the focus mark wherever the focus is.
            if (widget) {
                control<QWidget>(*widget, QString::fromUtf8(effect.control))
                    .setFocus(Qt::OtherFocusReason);
            }
            break;
        }
    }
}

} // namespace desktop
