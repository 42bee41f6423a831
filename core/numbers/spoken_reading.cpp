#include "core/numbers/spoken_reading.h"

#include "core/text/utf8.h"

#include <algorithm>
#include <array>

namespace numbers {

namespace {

enum class Symbol { None, Plus, Minus, Open, Close, Equals, Digit, Blank, Quiet };

struct Spelling {
    std::string_view text;
    Symbol symbol;
};

// ASCII, full-width and mathematical forms alike.
constexpr std::array<Spelling, 21> spellings{{
    {"+", Symbol::Plus},
    {"\uFF0B", Symbol::Plus},
    {"-", Symbol::Minus},
    {"\uFF0D", Symbol::Minus},
    {"\u2212", Symbol::Minus},
    {"(", Symbol::Open},
    {"\uFF08", Symbol::Open},
    {")", Symbol::Close},
    {"\uFF09", Symbol::Close},
    {"=", Symbol::Equals},
    {"\uFF1D", Symbol::Equals},
    {"\u3000", Symbol::Blank},
    // Angle brackets set a heading apart for the eye ("＜説明＞"); speech would take them
    // for markup.
    {"<", Symbol::Quiet},
    {">", Symbol::Quiet},
    {"\uFF1C", Symbol::Quiet},
    {"\uFF1E", Symbol::Quiet},
    // Commas, full stops and exclamation marks are pauses; readers at their usual punctuation
    // level say their names ("テン", "マル").
    {"\u3001", Symbol::Quiet},
    {"\u3002", Symbol::Quiet},
    {"\uFF01", Symbol::Quiet},
    {"!", Symbol::Quiet},
    {"\uFF1F", Symbol::Quiet},
}};

// The long-vowel mark, which looks like a minus: between two bracketed terms it stands for one.
constexpr std::string_view longVowelMark = "\u30FC";

// The symbol at the front of the text and how many bytes it takes.
Symbol symbolAt(std::string_view text, std::size_t& length) {
    const unsigned char first = static_cast<unsigned char>(text.front());
    length = utf8::firstLength(text);
    if (first == ' ') {
        return Symbol::Blank;
    }
    if (first >= '0' && first <= '9') {
        return Symbol::Digit;
    }
    // Full-width digits: U+FF10 ... U+FF19.
    if (text.size() >= 3 && first == 0xEF && static_cast<unsigned char>(text[1]) == 0xBC &&
        static_cast<unsigned char>(text[2]) >= 0x90 &&
        static_cast<unsigned char>(text[2]) <= 0x99) {
        return Symbol::Digit;
    }
    for (const Spelling& spelling : spellings) {
        if (text.starts_with(spelling.text)) {
            length = spelling.text.size();
            return spelling.symbol;
        }
    }
    return Symbol::None;
}

// The next symbol past blanks.
Symbol nextSymbol(std::string_view rest) {
    while (!rest.empty()) {
        std::size_t length = 1;
        const Symbol symbol = symbolAt(rest, length);
        if (symbol != Symbol::Blank) {
            return symbol;
        }
        rest.remove_prefix(length);
    }
    return Symbol::None;
}

// Whether the next symbol past blanks is a sign or a digit.
bool aroundNumbers(std::string_view rest) {
    const Symbol next = nextSymbol(rest);
    return next == Symbol::Plus || next == Symbol::Minus || next == Symbol::Digit;
}

void addBlank(std::string& spoken) {
    if (!spoken.empty() && spoken.back() != ' ') {
        spoken += ' ';
    }
}

void addWord(std::string& spoken, std::string_view word) {
    if (!spoken.empty() && spoken.back() != ' ') {
        spoken += ' ';
    }
    spoken += word;
    spoken += ' ';
}

} // namespace

std::string spokenReading(std::string_view shown, Reading reading) {
    const bool expression = reading == Reading::Expression;
    std::string spoken;
    bool afterTerm = false;   // a digit or a closing bracket came last
    bool signPending = false; // a sign word waits for its digits
    bool afterClose = false;  // a closing bracket came last, blanks aside
    for (std::size_t at = 0; at < shown.size();) {
        std::size_t length = 1;
        Symbol symbol = symbolAt(shown.substr(at), length);
        const std::string_view text = shown.substr(at, length);
        at += length;
        if (text == longVowelMark && afterClose && nextSymbol(shown.substr(at)) == Symbol::Open) {
            symbol = Symbol::Minus;
        }
        if (symbol != Symbol::Blank) {
            afterClose = symbol == Symbol::Close;
        }
        switch (symbol) {
        case Symbol::Plus:
        case Symbol::Minus: {
            const bool operation = expression && afterTerm;
            const bool plus = symbol == Symbol::Plus;
            addWord(spoken, operation ? (plus ? "たす" : "ひく") : (plus ? "プラス" : "マイナス"));
            signPending = !operation;
            afterTerm = false;
            break;
        }
        case Symbol::Open:
            // Around a sign or a number a bracket is part of the mathematics; around words it sets
            // them apart, a pause.
            if (!aroundNumbers(shown.substr(at))) {
                addBlank(spoken);
            } else if (!expression) {
                addWord(spoken, "かっこ");
            }
            afterTerm = false;
            break;
        case Symbol::Close:
            if (!(afterTerm || signPending)) {
                addBlank(spoken);
            } else if (!expression) {
                addWord(spoken, "かっことじ");
            }
            afterTerm = true;
            break;
        case Symbol::Equals:
            addWord(spoken, "イコール");
            afterTerm = false;
            signPending = false;
            break;
        case Symbol::Quiet:
        case Symbol::Blank:
            addBlank(spoken);
            break;
        case Symbol::Digit:
            if (signPending && spoken.ends_with(' ')) {
                spoken.pop_back(); // the sign is read with its number: "マイナス3"
            }
            signPending = false;
            spoken += text;
            afterTerm = true;
            break;
        case Symbol::None:
            signPending = false;
            afterTerm = false;
            spoken += text;
            break;
        }
    }
    while (!spoken.empty() && spoken.back() == ' ') {
        spoken.pop_back();
    }
    return spoken;
}

std::string spokenCaption(std::string_view caption) {
    return spokenReading(caption, Reading::Expression);
}

} // namespace numbers
