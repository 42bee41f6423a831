#pragma once

#include "core/drill/drill.h"
#include "core/host/window_host.h"
#include "core/rules/outside_world.h"
#include "desktop/kit/qt_text_measure.h"

#include <QDialog>
#include <string_view>

class QKeyEvent;
class QTimer;

namespace desktop {

class Announcer;

// The drill "Form1" on the desktop: draws the core's drill and passes clicks, keys and the
// clock's ticks in.
class DrillWindow : public QDialog, private host::WindowHost {
    Q_OBJECT

  public:
    DrillWindow(outside::RandomSource& random, outside::TimeOfDay& timeOfDay,
                QWidget* parent = nullptr);
    ~DrillWindow() override;

    const drill::DrillValues& values() const { return drill_.values(); }
    // Timer1's handler: shows the time since the run was started.
    void clockTick() { drill_.clockTick(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void openWindow(host::Window) override {} // the drill opens no window
    void closeWindow() override { QDialog::close(); }
    void announce(std::string_view text) override;
    void endProgram() override;

    QtTextMeasure measure_;
    Announcer* announcer_; // made before the core window, whose handlers announce
    drill::Drill drill_;
    drill::HeldKeys heldKeys_;
    QTimer* timer1_;
};

} // namespace desktop
