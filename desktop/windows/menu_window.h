#pragma once

#include "core/host/window_host.h"
#include "core/menu/menu.h"
#include "core/rules/outside_world.h"
#include "desktop/kit/qt_text_measure.h"

#include <QString>
#include <QWidget>

class QTimer;

namespace desktop {

// The menu "初期メニュー" on the desktop: draws the core's menu, passes clicks and the
// demonstration's ticks in, and opens the drill and the explanation page over itself.
class MenuWindow : public QWidget, private host::WindowHost {
    Q_OBJECT

  public:
    MenuWindow(outside::RandomSource& random, outside::TimeOfDay& timeOfDay,
               QWidget* parent = nullptr);
    ~MenuWindow() override;

    // Timer1's handler: a new set of three cards.
    void demoTick() { menu_.demoTick(); }

  private:
    // Shows a new window modally over the menu and discards it, with all it held, once closed;
    // the focus then comes back to the button that opened it, as a dialog returns it.
    void openWindow(host::Window window) override;
    void closeWindow() override { QWidget::close(); }
    void endProgram() override;
    void announce(std::string_view) override {} // the menu's demonstration is seen, never told

    outside::RandomSource& random_;
    outside::TimeOfDay& timeOfDay_;
    QtTextMeasure measure_;
    menu::Menu menu_;
    QTimer* timer1_;
    QString pressed_; // the button pressed last: the one a window it opens returns the focus to
};

} // namespace desktop
