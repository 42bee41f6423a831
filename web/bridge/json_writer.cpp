#include "web/bridge/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace web {

void JsonWriter::separate() {
    if (!first_) {
        text_ += ',';
    }
    first_ = false;
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    text_ += '{';
    first_ = true;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    text_ += '}';
    first_ = false;
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    text_ += '[';
    first_ = true;
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    text_ += ']';
    first_ = false;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    value(name);
    text_ += ':';
    first_ = true; // the value that follows needs no comma
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    separate();
    text_ += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            text_ += "\\\"";
            break;
        case '\\':
            text_ += "\\\\";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char hex[] = "0123456789abcdef";
                text_ += "\\u00";
                text_ += hex[c >> 4];
                text_ += hex[c & 0xF];
            } else {
                text_ += c; // UTF-8 passes through whole
            }
        }
    }
    text_ += '"';
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    separate();
    if (!std::isfinite(number)) {
        text_ += "null";
        return *this;
    }
    char digits[32];
    // A whole number (every place, size and count) in its digits, as "%.17g" writes it, without
    // the formatting of fractions, which the start would otherwise be the first to run.
    constexpr double wholeDigitsUpTo = 1e15;
    if (number == std::trunc(number) && std::fabs(number) < wholeDigitsUpTo &&
        !(number == 0 && std::signbit(number))) {
        const auto written =
            std::to_chars(digits, digits + sizeof digits, static_cast<long long>(number));
        text_.append(digits, written.ptr);
        return *this;
    }
    std::snprintf(digits, sizeof digits, "%.17g", number);
    text_ += digits;
    return *this;
}

JsonWriter& JsonWriter::value(bool truth) {
    separate();
    text_ += truth ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    text_ += "null";
    return *this;
}

} // namespace web
