#pragma once

#include <string>
#include <string_view>

// How a screen reader is given the signs, brackets and equals signs of what a panel shows: in
// words, as a mathematics teacher reads them aloud, so that no punctuation setting loses them.
// Prose punctuation (、。！ and brackets around words) is heard as a pause, never by its name.
namespace numbers {

enum class Reading {
    Numbers,    // every sign belongs to a number: "-5" is "マイナス5", "(" is "かっこ"
    Expression, // a chain of terms: a sign after a term is the operation, "たす" or "ひく", and
                // the brackets around a signed term are heard in its sign alone
};

std::string spokenReading(std::string_view shown, Reading reading);

// What a screen reader calls a button or a label with this caption: "（正の数）＋（負の数）" is
// "正の数 たす 負の数", "CLS（訂正）" is "CLS 訂正".
std::string spokenCaption(std::string_view caption);

} // namespace numbers
