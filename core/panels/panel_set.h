#pragma once

#include "core/layout/control_table.h"
#include "core/panels/panel.h"

#include <memory>
#include <string_view>
#include <vector>

namespace panels {

// Every picture panel of a window, one for each panel row of its layout, in table order.
class PanelSet {
  public:
    PanelSet(const layout::WindowLayout& window, const TextMeasure& measure);

    // The panel of that name; a missing name is a fault in the program.
    Panel& operator[](std::string_view name);
    const Panel& operator[](std::string_view name) const;
    Panel* find(std::string_view name);
    const Panel* find(std::string_view name) const;
    // Every panel, in table order.
    std::vector<Panel*> all();
    std::vector<const Panel*> all() const;

  private:
    std::vector<std::unique_ptr<Panel>> panels_;
};

} // namespace panels
