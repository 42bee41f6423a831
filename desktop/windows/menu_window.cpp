#include "desktop/windows/menu_window.h"

#include "core/menu/menu_layout.h"
#include "desktop/kit/caption_button.h"
#include "desktop/windows/window_wiring.h"

namespace desktop {

MenuWindow::MenuWindow(const panels::PanelSet& panels, WindowInputs& inputs, QWidget* parent)
    : QWidget(parent) {
    new WindowWiring(*this, menu::menuWindow, panels, inputs);
    enterPressesFocusedButton(*this);
}

} // namespace desktop
