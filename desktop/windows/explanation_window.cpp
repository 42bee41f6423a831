#include "desktop/windows/explanation_window.h"

#include "core/explanation/explanation_layout.h"
#include "desktop/kit/caption_button.h"
#include "desktop/windows/window_wiring.h"

namespace desktop {

ExplanationWindow::ExplanationWindow(const panels::PanelSet& panels, WindowInputs& inputs,
                                     QWidget* parent)
    : QDialog(parent) {
    new WindowWiring(*this, explanation::explanationWindow, panels, inputs);
    enterPressesFocusedButton(*this);
}

} // namespace desktop
