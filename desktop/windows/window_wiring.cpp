#include "desktop/windows/window_wiring.h"

#include "desktop/kit/announcer.h"
#include "desktop/kit/layout_table.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <algorithm>

namespace desktop {

WindowWiring::WindowWiring(QWidget& window, const layout::WindowLayout& layout,
                           const panels::PanelSet& panels, WindowInputs& inputs)
    : QObject(&window), window_(window), name_(layout.name), inputs_(inputs) {
    setObjectName(QStringLiteral("wiring"));
    if (std::any_of(layout.controls.begin(), layout.controls.end(),
                    [](const layout::ControlRow& row) { return row.announced; })) {
        announcer_ = new Announcer(&window);
    }
    applyWindowLayout(window, layout);
    buildLayout(window, layout, panels);
    passClicks(window, [this](const std::string& button) { inputs_.pressed(name_, button); });
    window.installEventFilter(this);
}

void WindowWiring::announce(std::string_view text) {
    if (announcer_) {
        announcer_->announce(text);
    }
}

void WindowWiring::close() {
    for (PicturePanel* panel : window_.findChildren<PicturePanel*>()) {
        panel->detach();
    }
    closing_ = true;
    window_.close(); // nothing more where this is the window's own close event
    // Not at once: the window may be in the middle of a click of its own.
    window_.deleteLater();
}

bool WindowWiring::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Close:
        // The close box: the session says whether the window closes (then close() has run, and
        // the event goes on) or not.
        if (!closing_) {
            inputs_.closeBox(name_);
        }
        if (!closing_) {
            event->ignore();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        return inputs_.keyDown(static_cast<const QKeyEvent&>(*event));
    case QEvent::KeyRelease:
        inputs_.keyUp(static_cast<const QKeyEvent&>(*event));
        return false;
    default:
        return false;
    }
}

WindowWiring* wiringOf(const QWidget& window) {
    return window.findChild<WindowWiring*>(QStringLiteral("wiring"), Qt::FindDirectChildrenOnly);
}

} // namespace desktop
