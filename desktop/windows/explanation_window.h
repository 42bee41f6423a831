#pragma once

#include "core/panels/panel_set.h"
#include "desktop/windows/window_inputs.h"

#include <QDialog>

namespace desktop {

// The explanation page "説明ページ" on the desktop: the eight examples, each announced as it shows.
class ExplanationWindow : public QDialog {
    Q_OBJECT

  public:
    ExplanationWindow(const panels::PanelSet& panels, WindowInputs& inputs,
                      QWidget* parent = nullptr);
};

} // namespace desktop
