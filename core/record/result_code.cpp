#include "core/record/result_code.h"

#include <algorithm>
#include <array>

namespace record {

namespace {

constexpr std::string_view alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int bitsPerSymbol = 5;
constexpr char mark = 'C';
// A prime above the alphabet's size that divides neither 32 nor 31: a symbol changed moves the
// code's value by d × 32^k, two neighbours swapped by (a - b) × 31 × 32^k, neither ever a multiple.
constexpr int checkPrime = 1021;
constexpr int checkSymbols = 2;
constexpr int dataBits = (codeLength - 1 - checkSymbols) * bitsPerSymbol;

// The fields, in their order, with their widths in bits.
constexpr int versionBits = 2;
constexpr int pupilBits = 7;
constexpr int secondsBits = 12;
constexpr int countBits = 6;
constexpr int formCountBits = 5;
static_assert(versionBits + pupilBits + secondsBits + 4 * countBits +
                      formCount * 2 * formCountBits ==
                  dataBits,
              "the fields fill the code");

// The code's symbols, a value of 0 ... 31 each (or -1 for a character not of the alphabet).
using Symbols = std::array<int, codeLength>;

// Writes fields into the symbols after the mark, five bits a symbol, the highest bit first.
class BitWriter {
  public:
    explicit BitWriter(Symbols& symbols) : symbols_(symbols) {}
    void put(int value, int bits) {
        for (int bit = bits - 1; bit >= 0; --bit, ++at_) {
            int& symbol = symbols_[1 + at_ / bitsPerSymbol];
            symbol = symbol * 2 + ((value >> bit) & 1);
        }
    }

  private:
    Symbols& symbols_;
    int at_ = 0;
};

class BitReader {
  public:
    explicit BitReader(const Symbols& symbols) : symbols_(symbols) {}
    int take(int bits) {
        int value = 0;
        for (int k = 0; k < bits; ++k, ++at_) {
            const int symbol = symbols_[1 + at_ / bitsPerSymbol];
            value = value * 2 + ((symbol >> (bitsPerSymbol - 1 - at_ % bitsPerSymbol)) & 1);
        }
        return value;
    }

  private:
    const Symbols& symbols_;
    int at_ = 0;
};

int heldAt(int value, int limit) {
    return std::clamp(value, 0, limit);
}

// The value of the first `count` symbols read as one number in base 32, modulo the check's prime.
int remainder(const Symbols& symbols, int count) {
    int value = 0;
    for (int at = 0; at < count; ++at) {
        value = (value * 32 + symbols[at]) % checkPrime;
    }
    return value;
}

int symbolOf(char c) {
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    if (c == 'O') {
        c = '0';
    } else if (c == 'I' || c == 'L') {
        c = '1';
    }
    const std::size_t at = alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

} // namespace

std::string encode(const Summary& summary, int pupil, int version) {
    Symbols symbols{};
    symbols[0] = symbolOf(mark);
    BitWriter bits(symbols);
    bits.put(version, versionBits);
    bits.put(pupil >= 1 && pupil <= lastPupil ? pupil : noPupil, pupilBits);
    bits.put(heldAt(summary.seconds, mostSeconds), secondsBits);
    for (const int count :
         {summary.problems, summary.rightFirstTime, summary.rightWithHint, summary.movedOn}) {
        bits.put(heldAt(count, mostProblems), countBits);
    }
    for (const FormTally& form : summary.forms) {
        bits.put(heldAt(form.containing, mostFormProblems), formCountBits);
        bits.put(heldAt(form.rightFirstTime, mostFormProblems), formCountBits);
    }
    // The check: the value that makes the whole code a multiple of the prime.
    constexpr int checked = codeLength - checkSymbols;
    const int shifted = remainder(symbols, checked) * 32 % checkPrime * 32 % checkPrime;
    const int check = (checkPrime - shifted) % checkPrime;
    symbols[checked] = check / 32;
    symbols[checked + 1] = check % 32;
    std::string code;
    for (const int symbol : symbols) {
        code += alphabet[symbol];
    }
    return code;
}

std::string grouped(std::string_view code) {
    std::string text;
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (at > 0 && at % 4 == 0) {
            text += ' ';
        }
        text += code[at];
    }
    return text;
}

Decoded decode(std::string_view text) {
    Symbols symbols{};
    int count = 0;
    bool foreign = false;
    for (const char c : text) {
        if (c == ' ' || c == '-' || c == '\t') {
            continue;
        }
        if (count == codeLength) {
            return {.run = std::nullopt,
                    .refusal = Refusal::NotOurs}; // longer than the program's codes
        }
        symbols[count] = symbolOf(c);
        foreign = foreign || symbols[count] < 0;
        ++count;
    }
    if (count != codeLength || (symbols[0] != symbolOf(mark) && symbols[0] >= 0)) {
        return {.run = std::nullopt, .refusal = Refusal::NotOurs};
    }
    if (foreign || remainder(symbols, codeLength) != 0) {
        return {.run = std::nullopt, .refusal = Refusal::Mistyped};
    }
    BitReader bits(symbols);
    CodedRun run;
    run.version = bits.take(versionBits);
    if (run.version > codeVersion) {
        return {.run = std::nullopt, .refusal = Refusal::NewerVersion};
    }
    run.pupil = bits.take(pupilBits);
    Summary& summary = run.summary;
    summary.seconds = bits.take(secondsBits);
    summary.problems = bits.take(countBits);
    summary.rightFirstTime = bits.take(countBits);
    summary.rightWithHint = bits.take(countBits);
    summary.movedOn = bits.take(countBits);
    bool possible = run.pupil <= lastPupil;
    for (FormTally& form : summary.forms) {
        form.containing = bits.take(formCountBits);
        form.rightFirstTime = bits.take(formCountBits);
        possible = possible && form.rightFirstTime <= form.containing;
    }
    // A count held at its limit may stand for more than the problems held at theirs.
    const bool problemsHeld = held(summary.problems, mostProblems);
    possible = possible &&
               (problemsHeld || summary.rightFirstTime + summary.rightWithHint + summary.movedOn <=
                                    summary.problems);
    if (!possible) {
        return {.run = std::nullopt, .refusal = Refusal::NotOurs};
    }
    return {.run = run};
}

} // namespace record
