#include "number_text.h"

#include <limits>

namespace display {

std::string numberText(long x) {
    if (x < 0) {
        // Negated as unsigned, so the most negative value keeps its digits.
        return "-" + std::to_string(0ULL - static_cast<unsigned long long>(x));
    }
    return " " + std::to_string(x);
}

std::string signedText(long x) {
    return x >= 0 ? "+" + numberText(x) : numberText(x);
}

double readLeadingNumber(std::string_view text) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    constexpr double largest = std::numeric_limits<double>::max();
    double value = 0.0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        const int digit = text[at] - '0';
        // Stop growing before the next step would leave the finite range.
        value = value > (largest - digit) / 10.0 ? largest : value * 10.0 + digit;
    }
    return negative ? -value : value;
}

} // namespace display
