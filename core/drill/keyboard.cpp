#include "core/drill/keyboard.h"

#include "core/drill/drill_buttons.h"
#include "core/drill/drill_layout.h"
#include "core/numbers/spoken_reading.h"

namespace drill {

host::KeyOutcome outcomeOf(const host::KeyPress& key) {
    using Named = host::KeyPress::Named;
    if (key.withCommand) {
        return {};
    }
    const char* button = nullptr;
    switch (key.named) {
    case Named::Backspace:
    case Named::Delete:
        button = buttons::clearAnswer;
        break;
    case Named::Return:
    case Named::Enter:
        button = buttons::check;
        break;
    case Named::Escape:
        return {.taken = true}; // one stray key must not throw away the run, its count and clock
    case Named::Other:
        // By the character typed, so every keyboard layout and the number pad work alike.
        for (const KeypadKey& k : keypad) {
            if (!key.text.empty() && key.text == k.appends) {
                button = k.name;
            }
        }
        break;
    }
    if (!button) {
        return {};
    }
    // The on-screen keys cannot repeat, so a key held down acts once.
    return {.button = key.autoRepeat ? nullptr : button, .taken = true};
}

std::string keyboardHint(std::string_view button) {
    auto hint = [](const std::string& keys) { return "キーボードでは " + keys + " キー"; };
    for (const KeypadKey& k : keypad) {
        if (button == k.name) {
            return hint(k.appends);
        }
    }
    if (button == buttons::clearAnswer) {
        return hint("Backspace キーか Delete");
    }
    if (button == buttons::check) {
        return hint("Enter");
    }
    return {};
}

std::string spokenKeyboardHint(std::string_view button) {
    return numbers::spokenReading(keyboardHint(button), numbers::Reading::Numbers);
}

} // namespace drill
