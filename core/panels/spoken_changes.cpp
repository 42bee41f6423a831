#include "core/panels/spoken_changes.h"

namespace panels {

SpokenChanges::SpokenChanges(const PanelSet& set) {
    for (const auto& panel : set.all()) {
        if (panel->row().announced && !panel->isReadByAnother()) {
            heard_.push_back({panel.get(), panel->spokenRevision()});
        }
    }
}

std::string SpokenChanges::told() const {
    std::string told;
    for (const Heard& heard : heard_) {
        if (heard.panel->spokenRevision() == heard.revision || heard.panel->showsNothing()) {
            continue;
        }
        told += (told.empty() ? "" : "、") + heard.panel->spokenText();
    }
    return told;
}

void runAndTell(const PanelSet& set, host::WindowHost& host, const std::function<void()>& input) {
    const SpokenChanges changes(set);
    input();
    if (const std::string told = changes.told(); !told.empty()) {
        host.announce(told);
    }
}

} // namespace panels
