#pragma once

#include "core/layout/control_table.h"
#include "core/panels/panel_set.h"
#include "desktop/windows/window_inputs.h"

#include <QObject>
#include <QWidget>
#include <string>
#include <string_view>

namespace desktop {

class Announcer;

// What every window of the program shares: it is built from its layout with its panels drawing
// the session's, and its clicks, its close box and the keys it gets go to the inputs; a window
// with panels whose changes are announced has an announcer for them. Only the face closes it.
class WindowWiring : public QObject {
    Q_OBJECT

  public:
    WindowWiring(QWidget& window, const layout::WindowLayout& layout,
                 const panels::PanelSet& panels, WindowInputs& inputs);

    // Tells screen readers, wherever their focus is; nothing where the window tells nothing.
    void announce(std::string_view text);
    // Closes the window for good, its panels first let go: they go with the window in the core.
    void close();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
    const std::string name_;
    WindowInputs& inputs_;
    Announcer* announcer_ = nullptr;
    bool closing_ = false;
};

// The wiring of a window of the program; nullptr for any other widget.
WindowWiring* wiringOf(const QWidget& window);

} // namespace desktop
