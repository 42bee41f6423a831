#pragma once

#include "core/record/result_code.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A class gathered from its pupils' result codes, in memory only, for the teacher's page: each
// code read once, the rows in the order a teacher looks for them, and the class's totals.
namespace record {

// A code read: the run it holds, and the code written again without blanks.
struct ReadCode {
    std::string code;
    CodedRun run;
};

// A line that did not read, as it was given, and why.
struct RefusedLine {
    std::string text;
    Refusal refusal = Refusal::Mistyped;
};

// A row of the class's table. Two different codes for one pupil's number are both rows, and
// each is marked.
struct ClassRow {
    const ReadCode* read = nullptr;
    bool numberShared = false;
};

class ClassResults {
  public:
    // Takes a text of codes, one a line (as pasted from a form's answer sheet, or one typed):
    // empty lines pass, a code read before counts once. Returns the lines that did not read.
    std::vector<RefusedLine> take(std::string_view text);

    // Each pupil's number in order, then the codes without a number in the order read.
    std::vector<ClassRow> rows() const;
    std::size_t size() const { return read_.size(); }

    // The class's counts and time summed, and each form's tallies summed.
    Summary totals() const;
    // Whether some code holds a form's count at its limit, so that the class's share counts it
    // as the limit.
    bool formsHeld() const;

  private:
    std::vector<ReadCode> read_; // in the order read
};

// Of the problems containing a form, the share right the first time in whole percent (halves up);
// none where no problem contained it.
std::optional<int> sharePercent(const FormTally& tally);

} // namespace record
