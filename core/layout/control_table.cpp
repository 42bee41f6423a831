#include "core/layout/control_table.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace layout {

const ControlRow& rowNamed(const WindowLayout& window, std::string_view name) {
    for (const ControlRow& row : window.controls) {
        if (name == row.name) {
            return row;
        }
    }
    std::fprintf(stderr, "no control named %s in %s\n", std::string(name).c_str(), window.name);
    std::abort();
}

bool hasButton(const WindowLayout& window, std::string_view name) {
    for (const ControlRow& row : window.controls) {
        if (name == row.name) {
            return row.kind == Kind::Button;
        }
    }
    return false;
}

} // namespace layout
