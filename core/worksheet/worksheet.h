#pragma once

#include "core/drill/problem_generator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A teacher's printable sheet: problems from the drill's own generator, drawn from a sequence
// seeded by the sheet's number, so that one number is one sheet on every device. The drill's own
// sequence is never touched.
namespace worksheet {

constexpr int fewestProblems = 1;
constexpr int mostProblems = 40;
constexpr int usualProblems = 20; // what the teacher's page offers first
constexpr int firstSheet = 1;
constexpr int lastSheet = 9999;

// One problem with its working, as the hint teaches it: the terms rewritten as signed numbers,
// the red (negative) and the black figures each collected, and the answer.
struct Item {
    drill::Problem problem;
    std::string written;                  // the terms one after another, as the drill writes them
    std::string spoken;                   // the problem in words, as a screen reader hears it
    std::vector<std::string> signedTerms; // "+ 3", "-5": as the hint writes them
    std::vector<std::int16_t> values;     // each term's value
    int red = 0;                          // the negatives added up (0 or less)
    int black = 0;                        // the positives added up
    std::string redText;                  // as the answers write them: "-7", "0"
    std::string blackText;                // "+4", "0"
    int answer = 0;
};

struct Sheet {
    drill::ProblemKind kind = drill::ProblemKind::Standard;
    int number = firstSheet;
    std::vector<Item> items;
};

// The sheet of that kind, count and number; nothing where the kind is neither Basic nor Standard,
// the count is outside 1 ... 40 or the number outside 1 ... 9999.
std::optional<Sheet> makeSheet(drill::ProblemKind kind, int count, int number);

} // namespace worksheet
