#pragma once

#include "core/panels/panel_set.h"
#include "desktop/windows/window_inputs.h"

#include <QWidget>

namespace desktop {

// The menu "初期メニュー" on the desktop: the card-sum demonstration and the buttons to the
// explanation page, the drill and the end.
class MenuWindow : public QWidget {
    Q_OBJECT

  public:
    MenuWindow(const panels::PanelSet& panels, WindowInputs& inputs, QWidget* parent = nullptr);
};

} // namespace desktop
