/*
 * Steps over UTF-8 by looking only at each byte's high bits, without checking that sequences are
 * well formed.
 */
#include "core/text/utf8.h"

#include <algorithm>

namespace utf8 {

namespace {
bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
} // namespace

std::size_t firstLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text.front());
    // A stray continuation byte (0x80 to 0xBF) also counts as 1; 0xE3 gives 3.
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size());
}

std::size_t count(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return !continues(byte); }));
}

std::string_view cutAt(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) {
        return text;
    }
    std::size_t cut = bytes;
    // Here cut < text.size(), so the read is in range. Cutting "ab－cd" at 4 backs up over two
    // continuation bytes to 2.
    while (cut > 0 && continues(text[cut])) {
        --cut;
    }
    return text.substr(0, cut);
}

} // namespace utf8
