#pragma once

#include <string>
#include <string_view>

// How a screen reader is given the signs, brackets and equals signs of what a panel shows: in
// words, as a mathematics teacher reads them aloud, so that no punctuation setting loses them.
namespace numbers {

enum class Reading {
    Numbers,    // every sign belongs to a number: "-5" is "マイナス5", "(" is "かっこ"
    Expression, // a chain of terms: a sign after a term is the operation, "たす" or "ひく", and
                // the brackets around a signed term are heard in its sign alone
};

std::string spokenReading(std::string_view shown, Reading reading);

} // namespace numbers
