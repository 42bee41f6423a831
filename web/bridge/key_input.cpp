#include "web/bridge/key_input.h"

#include "core/text/utf8.h"

#include <string>

namespace web {

host::KeyPress keyPress(std::string_view key, std::string_view text, unsigned code,
                        KeyFlags flags) {
    using Named = host::KeyPress::Named;
    Named named = Named::Other;
    if (key == "Backspace") {
        named = Named::Backspace;
    } else if (key == "Delete") {
        named = Named::Delete;
    } else if (key == "Enter") {
        named = flags.numberPad ? Named::Enter : Named::Return;
    } else if (key == "Escape") {
        named = Named::Escape;
    }
    return {
        .named = named,
        // A key types one character at most; a text of several is no key's.
        .text = utf8::count(text) <= 1 ? std::string(text) : std::string(),
        .code = code,
        .withCommand = flags.withCommand,
        .autoRepeat = flags.autoRepeat,
    };
}

} // namespace web
