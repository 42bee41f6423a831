/*
 * Flags a press as a repeat by comparing it with the set of keys still down and with the latest
 * release, which every new release overwrites.
 */
#include "core/host/keys.h"

namespace host {

namespace {
// The same key, whatever the press or release says of it.
std::string keyOf(const KeyPress& key) {
    // The prefixes keep code 21 ("@21") and Return ("#3") apart from typed text.
    if (key.code != 0) {
        return "@" + std::to_string(key.code);
    }
    return key.named == KeyPress::Named::Other ? key.text
                                               : "#" + std::to_string(static_cast<int>(key.named));
}
} // namespace

KeyPress HeldKeys::press(KeyPress key) {
    const std::string which = keyOf(key);
    const bool stillDown = !down_.insert(which).second;
    // Checking the order first keeps the unsigned subtraction from wrapping; 5000 to 5004 is a
    // repeat, 5000 to 5030 is not.
    const bool releasedThisMoment = key.time != 0 && which == lastReleased_ &&
                                    key.time >= releasedAt_ &&
                                    key.time - releasedAt_ <= sameMomentMs;
    if (stillDown || releasedThisMoment) {
        key.autoRepeat = true;
    }
    return key;
}

void HeldKeys::release(const KeyPress& key) {
    lastReleased_ = keyOf(key);
    releasedAt_ = key.time;
    down_.erase(lastReleased_);
}

} // namespace host
