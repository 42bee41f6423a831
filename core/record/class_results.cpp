/*
 * Turns pasted lines into decoded runs kept once each in read_, from which the rows and sums are
 * worked out afresh at each call. Lines that decode refuses go back to the caller and leave read_
 * as it was.
 */
#include "core/record/class_results.h"

#include <algorithm>

namespace record {

std::vector<RefusedLine> ClassResults::take(std::string_view text) {
    std::vector<RefusedLine> refused;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // The last line may have no line break: end is then the text's size, and end + 1 would
        // reach past it.
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos) {
            continue;
        }
        line = line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
        const Decoded decoded = decode(line);
        if (!decoded.run) {
            refused.push_back({std::string(line), decoded.refusal});
            continue;
        }
        // Encoding the run again gives one spelling for a code typed in small letters, in groups
        // or with O for 0, so repeats compare equal.
        std::string code = encode(decoded.run->summary, decoded.run->pupil, decoded.run->version);
        const bool known = std::any_of(read_.begin(), read_.end(),
                                       [&](const ReadCode& known) { return known.code == code; });
        if (!known) {
            read_.push_back({std::move(code), *decoded.run});
        }
    }
    return refused;
}

std::vector<ClassRow> ClassResults::rows() const {
    // Numbers first, in order; within one number, and without a number, in the order read.
    std::vector<ClassRow> rows;
    // One step past lastPupil stands for noPupil, which puts the rows without a number last.
    for (int pupil = noPupil + 1; pupil <= lastPupil + 1; ++pupil) {
        const int number = pupil > lastPupil ? noPupil : pupil;
        const std::size_t first = rows.size();
        for (const ReadCode& read : read_) {
            if (read.run.pupil == number) {
                // The row points into read_, so a later take that adds a code can leave it
                // dangling.
                rows.push_back({&read, false});
            }
        }
        if (number != noPupil && rows.size() - first > 1) {
            for (std::size_t k = first; k < rows.size(); ++k) {
                rows[k].numberShared = true;
            }
        }
    }
    return rows;
}

Summary ClassResults::totals() const {
    Summary sum;
    for (const ReadCode& read : read_) {
        const Summary& run = read.run.summary;
        sum.problems += run.problems;
        sum.rightFirstTime += run.rightFirstTime;
        sum.rightWithHint += run.rightWithHint;
        sum.movedOn += run.movedOn;
        sum.seconds += run.seconds;
        for (int form = 0; form < formCount; ++form) {
            sum.forms[form].containing += run.forms[form].containing;
            sum.forms[form].rightFirstTime += run.forms[form].rightFirstTime;
        }
    }
    return sum;
}

bool ClassResults::formsHeld() const {
    return std::any_of(read_.begin(), read_.end(), [](const ReadCode& read) {
        const auto& forms = read.run.summary.forms;
        return std::any_of(forms.begin(), forms.end(), [](const FormTally& tally) {
            // Looking at containing is enough: decode refuses a form with more right than
            // contained.
            return held(tally.containing, mostFormProblems);
        });
    });
}

std::optional<int> sharePercent(const FormTally& tally) {
    if (tally.containing <= 0) {
        return std::nullopt;
    }
    // Adding half the divisor rounds halves up in whole numbers: 1 of 8 gives (200 + 8) / 16 = 13.
    return (200 * tally.rightFirstTime + tally.containing) / (2 * tally.containing);
}

} // namespace record
