#include "core/panels/panel_set.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace panels {

PanelSet::PanelSet(const layout::WindowLayout& window, const TextMeasure& measure) {
    for (const layout::ControlRow& row : window.controls) {
        if (row.kind == layout::Kind::Panel || row.kind == layout::Kind::CardPlace) {
            panels_.push_back(std::make_unique<Panel>(row, layout::fontOf(window, row), measure));
        }
    }
}

const Panel* PanelSet::find(std::string_view name) const {
    for (const auto& panel : panels_) {
        if (name == panel->row().name) {
            return panel.get();
        }
    }
    return nullptr;
}

Panel* PanelSet::find(std::string_view name) {
    return const_cast<Panel*>(std::as_const(*this).find(name));
}

const Panel& PanelSet::operator[](std::string_view name) const {
    if (const Panel* panel = find(name)) {
        return *panel;
    }
    std::fprintf(stderr, "no panel named %s\n", std::string(name).c_str());
    std::abort();
}

Panel& PanelSet::operator[](std::string_view name) {
    return const_cast<Panel&>(std::as_const(*this)[name]);
}

std::vector<Panel*> PanelSet::all() {
    std::vector<Panel*> every;
    for (const auto& panel : panels_) {
        every.push_back(panel.get());
    }
    return every;
}

std::vector<const Panel*> PanelSet::all() const {
    std::vector<const Panel*> every;
    for (const auto& panel : panels_) {
        every.push_back(panel.get());
    }
    return every;
}

} // namespace panels
