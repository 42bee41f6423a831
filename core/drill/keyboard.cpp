#include "core/drill/keyboard.h"

#include "core/drill/drill_buttons.h"
#include "core/drill/drill_layout.h"
#include "core/rules/spoken_reading.h"

namespace drill {

KeyOutcome outcomeOf(const KeyPress& key) {
    using Named = KeyPress::Named;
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

namespace {
// The same key, whatever the press or release says of it.
std::string keyOf(const KeyPress& key) {
    if (key.code != 0) {
        return "@" + std::to_string(key.code);
    }
    return key.named == KeyPress::Named::Other ? key.text
                                               : "#" + std::to_string(static_cast<int>(key.named));
}
} // namespace

KeyOutcome HeldKeys::press(KeyPress key) {
    const std::string which = keyOf(key);
    const bool stillDown = !down_.insert(which).second;
    const bool releasedThisMoment = key.time != 0 && which == lastReleased_ &&
                                    key.time >= releasedAt_ &&
                                    key.time - releasedAt_ <= sameMomentMs;
    if (stillDown || releasedThisMoment) {
        key.autoRepeat = true;
    }
    return outcomeOf(key);
}

void HeldKeys::release(const KeyPress& key) {
    lastReleased_ = keyOf(key);
    releasedAt_ = key.time;
    down_.erase(lastReleased_);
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
