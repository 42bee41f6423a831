#include "core/panels/spoken_changes.h"

namespace panels {

SpokenChanges::SpokenChanges(const PanelSet& set) {
    for (const auto& panel : set.all()) {
        if (panel->row().announced && !panel->isReadByAnother()) {
            heard_.push_back({panel, panel->spokenRevision(), !panel->showsNothing()});
        }
    }
}

std::string SpokenChanges::announcement() const {
    // Joined by a blank: a "、" would be read aloud by its name.
    auto join = [](std::string& announcement, const std::string& part) {
        announcement += (announcement.empty() ? "" : " ") + part;
    };
    std::string announcement;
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
        join(announcement, heard.panel->spokenText());
    }
    // An input that only cleared panels is announcement too: the pupil learns what was cleared.
    if (announcement.empty() && !emptied.empty()) {
        return emptied + " 消去";
    }
    return announcement;
}

} // namespace panels
