#pragma once

#include "core/record/run_record.h"

#include <optional>
#include <string>
#include <string_view>

// A run's summary and the pupil's number as a short code a teacher types, pastes or reads by
// camera: 24 characters of Crockford's base 32 (digits and capitals without I, L, O and U), shown
// in six groups of four. The first character marks the program's codes; the last two make the whole
// code a multiple of a prime, so that any one character typed wrong, and any two neighbours
// swapped, make a code that does not read. A version field lets a later build read today's codes.
namespace record {

struct CodedRun {
    int version = 0;
    int pupil = 0; // 出席番号 1 ... 99; 0 for none given
    Summary summary;
};

inline constexpr int codeVersion = 0;
inline constexpr int codeLength = 24;
inline constexpr int noPupil = 0;
inline constexpr int lastPupil = 99;

// What each field holds at most: a count past it is written as the limit.
inline constexpr int mostProblems = 63;     // problems, and the three counts of them
inline constexpr int mostFormProblems = 31; // each form's two counts
inline constexpr int mostSeconds = 4095;    // 68 分 15 秒

// The code of a summary and a pupil's number (noPupil, or 1 ... lastPupil), without blanks; a
// version other than today's only to try what a later build's code would be read as.
std::string encode(const Summary& summary, int pupil, int version = codeVersion);

// The code in six groups of four, for reading: "C0AB 9XYZ …".
std::string grouped(std::string_view code);

// Why a text is no code of this program's.
enum class Refusal {
    Mistyped,     // a character not of the code's alphabet, or one typed wrong, or two swapped
    NotOurs,      // not the length or the mark of this program's codes, or fields no run makes
    NewerVersion, // a code of a later build than this one
};

struct Decoded {
    std::optional<CodedRun> run;
    Refusal refusal = Refusal::Mistyped; // where there is no run
};

// Reads a code as a teacher gives it: blanks and hyphens anywhere, small letters, O for 0 and I or
// L for 1, as Crockford's alphabet allows.
Decoded decode(std::string_view text);

// Whether a decoded count stands at its field's limit, and so may stand for more.
inline bool held(int value, int limit) {
    return value >= limit;
}

} // namespace record
