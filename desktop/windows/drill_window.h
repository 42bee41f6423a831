#pragma once

#include "core/panels/panel_set.h"
#include "desktop/windows/window_inputs.h"

#include <QDialog>

namespace desktop {

// The drill "Form1" on the desktop: the problem, the keypad and its keyboard keys, the verdict,
// the count, the hint and the clock, each change announced as it shows.
class DrillWindow : public QDialog {
    Q_OBJECT

  public:
    DrillWindow(const panels::PanelSet& panels, WindowInputs& inputs, QWidget* parent = nullptr);
};

} // namespace desktop
