/*
 * Keeps one entry for each problem and changes only the newest as checks and hints arrive; summary
 * works the totals out afresh from those entries at each call. For a problem to be counted,
 * presented must come before its checks and hints, which act on the last entry.
 */
#include "core/record/run_record.h"

#include <cmath>

namespace record {

Form formOf(std::string_view written) {
    const bool minus = written.substr(0, 1) == "-";
    // The text needs at least one character, since substr throws when its start lies past the end.
    // "-(- 5)" has its bracket at 1 and its inner sign at 2, so it is MinusOfMinus; "-   0" has a
    // blank at 1, so it is Minus.
    if (written.substr(1, 1) != "(") {
        return minus ? Form::Minus : Form::Plus;
    }
    const bool innerMinus = written.substr(2, 1) == "-";
    if (minus) {
        return innerMinus ? Form::MinusOfMinus : Form::MinusOfPlus;
    }
    return innerMinus ? Form::PlusOfMinus : Form::PlusOfPlus;
}

std::string_view formName(Form form) {
    // Indexed by the enum's value: the order here must stay that of Form.
    constexpr std::string_view names[formCount] = {"+ n",    "- n",    "+(+ n)",
                                                   "+(- n)", "-(+ n)", "-(- n)"};
    return names[static_cast<int>(form)];
}

void RunRecord::presented(drill::ProblemKind kind, const drill::Problem& problem) {
    if (!problems_.empty() && !problems_.back().answeredRight) {
        problems_.back().movedOnWithoutRight = true;
    }
    ProblemRecord made{.kind = kind, .termCount = problem.termCount};
    for (int k = 0; k < problem.termCount; ++k) {
        made.forms[static_cast<int>(formOf(problem.terms[k].written))] = true;
    }
    problems_.push_back(made);
}

void RunRecord::checked(bool right) {
    if (problems_.empty()) {
        return;
    }
    ProblemRecord& shown = problems_.back();
    ++shown.checks;
    if (shown.checks == 1) {
        shown.firstCheckRight = right;
    }
    shown.answeredRight = shown.answeredRight || right;
}

void RunRecord::hintShown() {
    if (!problems_.empty() && !problems_.back().answeredRight) {
        problems_.back().hintBeforeRight = true;
    }
}

Summary RunRecord::summary(double now) const {
    Summary summary;
    for (const ProblemRecord& problem : problems_) {
        const bool rightFirstTime = problem.firstCheckRight && !problem.hintBeforeRight;
        ++summary.problems;
        summary.rightFirstTime += rightFirstTime;
        summary.rightWithHint += problem.answeredRight && problem.hintBeforeRight;
        summary.movedOn += problem.movedOnWithoutRight;
        for (int form = 0; form < formCount; ++form) {
            if (problem.forms[form]) {
                ++summary.forms[form].containing;
                summary.forms[form].rightFirstTime += rightFirstTime;
            }
        }
    }
    constexpr double day = 24 * 60 * 60;
    // A run started at 86340 and read at 90 gives 90 + 86400 - 86340 = 150 seconds. Times of day
    // can show one midnight passed, not several.
    const double elapsed = now >= startedAt_ ? now - startedAt_ : now + day - startedAt_;
    summary.seconds = static_cast<int>(std::floor(elapsed));
    return summary;
}

} // namespace record
