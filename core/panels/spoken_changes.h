#pragma once

#include "core/panels/panel_set.h"

#include <string>
#include <vector>

namespace panels {

// What a screen reader is announced after one input, wherever its focus is: each panel marked to be
// announced that the input printed on, as the panel reads, in table order, in one announcement.
// A verdict printed again is announced again. Panels that an input only emptied are named, then
// "消去" (cleared); beside other news they are not: nothing shows there.
class SpokenChanges {
  public:
    // Remembers what each announced panel says now.
    explicit SpokenChanges(const PanelSet& set);

    // The announcement of what changed since; empty where nothing did.
    std::string announcement() const;

  private:
    struct Heard {
        const Panel* panel;
        unsigned long revision;
        bool shown; // something showed before the input
    };
    std::vector<Heard> heard_;
};

} // namespace panels
