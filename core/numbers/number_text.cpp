#include "core/numbers/number_text.h"

#include <limits>

namespace numbers {

std::string numberText(long x) {
    // Negated as unsigned, so the most negative value keeps its digits.
    const unsigned long long magnitude =
        x < 0 ? 0ULL - static_cast<unsigned long long>(x) : static_cast<unsigned long long>(x);
    std::string text(1, x < 0 ? '-' : ' ');
    text += std::to_string(magnitude);
    return text;
}

std::string signedText(long x) {
    std::string text = x >= 0 ? std::string(1, '+') : std::string();
    text += numberText(x);
    return text;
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

} // namespace numbers
