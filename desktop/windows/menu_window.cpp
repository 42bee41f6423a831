#include "desktop/windows/menu_window.h"

#include "core/menu/menu_layout.h"
#include "desktop/kit/caption_button.h"
#include "desktop/kit/layout_table.h"
#include "desktop/kit/program_end.h"
#include "desktop/windows/drill_window.h"
#include "desktop/windows/explanation_window.h"

#include <QTimer>
#include <memory>

namespace desktop {

MenuWindow::MenuWindow(outside::RandomSource& random, outside::TimeOfDay& timeOfDay,
                       QWidget* parent)
    : QWidget(parent), random_(random), timeOfDay_(timeOfDay), menu_(random, measure_, *this),
      timer1_(new QTimer(this)) {
    applyWindowLayout(*this, menu::menuWindow);
    buildLayout(*this, menu::menuWindow, menu_.panels());
    passClicks(*this, [this](const std::string& name) {
        pressed_ = QString::fromStdString(name);
        menu_.press(name);
    });
    enterPressesFocusedButton(*this);

    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &QTimer::timeout, this, &MenuWindow::demoTick);
    timer1_->setTimerType(Qt::PreciseTimer); // the first cards never before two seconds
    timer1_->start(menu::Menu::demoIntervalMs);
}

void MenuWindow::openWindow(host::Window window) {
    std::unique_ptr<QDialog> opened;
    if (window == host::Window::Drill) {
        opened = std::make_unique<DrillWindow>(random_, timeOfDay_, this);
    } else {
        opened = std::make_unique<ExplanationWindow>(this);
    }
    opened->exec();
    if (auto* opener = findChild<QWidget*>(pressed_)) {
        opener->setFocus(Qt::OtherFocusReason);
    }
}

void MenuWindow::endProgram() {
    program::end();
}

MenuWindow::~MenuWindow() {
    removeControls(*this);
}

} // namespace desktop
