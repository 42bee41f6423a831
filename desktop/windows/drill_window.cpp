#include "desktop/windows/drill_window.h"

#include "core/drill/drill_layout.h"
#include "core/drill/keyboard.h"
#include "desktop/windows/window_wiring.h"

#include <QPushButton>

namespace desktop {

DrillWindow::DrillWindow(const panels::PanelSet& panels, WindowInputs& inputs, QWidget* parent)
    : QDialog(parent) {
    new WindowWiring(*this, drill::drillWindow, panels, inputs);
    for (QPushButton* key : findChildren<QPushButton*>()) {
        const std::string name = key->objectName().toStdString();
        key->setToolTip(QString::fromStdString(drill::keyboardHint(name)));
        key->setAccessibleDescription(QString::fromStdString(drill::spokenKeyboardHint(name)));
    }
}

} // namespace desktop
