#include "core/panels/spoken_changes.h"

namespace panels {

SpokenChanges::SpokenChanges(const PanelSet& set) {
    for (const auto& panel : set.all()) {
        if (panel->row().announced && !panel->isReadByAnother()) {
            heard_.push_back({panel, panel->spokenRevision(), !panel->showsNothing()});
        }
    }
}

std::string SpokenChanges::told() const {
    // Joined by a blank: a "、" would be read aloud by its name.
    auto join = [](std::string& told, const std::string& part) {
        told += (told.empty() ? "" : " ") + part;
    };
    std::string told;
    std::string emptied;
    for (const Heard& heard : heard_) {
        if (heard.panel->spokenRevision() == heard.revision) {
            continue;
        }
        if (heard.panel->showsNothing()) {
            if (heard.shown) {
                join(emptied, heard.panel->row().spoken);
            }
            continue;
        }
        join(told, heard.panel->spokenText());
    }
    // An input that only cleared panels is told too: the pupil learns what was cleared.
    if (told.empty() && !emptied.empty()) {
        return emptied + " 消去";
    }
    return told;
}

} // namespace panels
