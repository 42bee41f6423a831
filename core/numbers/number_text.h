#pragma once

#include <string>
#include <string_view>

// How numbers become text on every panel, and how a typed answer becomes a number.
namespace numbers {

// "-3" for negatives, " 3" (a leading blank) for zero and positives.
std::string numberText(long x);

// "+ 3" and "+ 0" for zero and positives, "-3" for negatives.
std::string signedText(long x);

// The signed number at the front of a typed answer: one optional sign, then digits up to the
// first non-digit; 0 when there are no digits. Any run of digits reads without overflow: a value
// past the largest double reads as that largest double.
double readLeadingNumber(std::string_view text);

} // namespace numbers
