#include "core/record/run_record.h"

#include <gtest/gtest.h>

using record::Form;
using record::RunRecord;

namespace {

TEST(RunRecord, EachTermHasOneOfTheSixForms) {
    // Every written term the drill makes, as its term table writes them.
    const struct {
        const char* written;
        Form form;
    } cases[] = {
        {"+  3", Form::Plus},           {"-  3", Form::Minus},
        {"+(- 3)", Form::PlusOfMinus},  {"-   0", Form::Minus},
        {"-(- 3)", Form::MinusOfMinus}, {"+  0", Form::Plus},
        {"-(+ 3)", Form::MinusOfPlus},  {"+(+ 3)", Form::PlusOfPlus},
        {"+(- 0)", Form::PlusOfMinus},  {"-(- 0)", Form::MinusOfMinus},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(record::formOf(c.written), c.form) << c.written;
    }
}

drill::Problem problem(std::initializer_list<const char*> written) {
    drill::Problem made;
    for (const char* term : written) {
        made.terms[made.termCount++].written = term;
    }
    return made;
}

// A lesson's problems, one of each way a pupil goes on from a problem.
TEST(RunRecord, CountsEachProblemByHowItWasAnswered) {
    RunRecord run(36000.0);
    run.checked(true); // before any problem: nothing to count
    run.hintShown();

    run.presented(drill::ProblemKind::Standard, problem({"+  3", "-(- 5)"}));
    run.checked(true); // right first time
    run.hintShown();   // looked at after the right answer: still right first time
    run.checked(true); // checked again: still one problem

    run.presented(drill::ProblemKind::Standard, problem({"-  2", "+(- 4)", "+(+ 1)"}));
    run.checked(false);
    run.hintShown();
    run.checked(true); // right with the hint

    run.presented(drill::ProblemKind::Standard, problem({"-(- 1)", "-  7"}));
    run.checked(false); // and on to the next: moved on

    run.presented(drill::ProblemKind::Basic, problem({"+  6", "-(+ 2)"}));
    run.checked(false);
    run.checked(true); // right at the second check, no hint: none of the three

    run.presented(drill::ProblemKind::Basic, problem({"+(+ 9)", "-  9"}));
    run.hintShown();
    run.checked(true); // its first check right, but after the hint: right with the hint

    run.presented(drill::ProblemKind::Basic, problem({"-  8", "+(- 3)"}));
    run.hintShown(); // the hint, then straight on: moved on

    run.presented(drill::ProblemKind::Basic, problem({"-  4", "+  4"})); // the last, left open

    ASSERT_EQ(run.problems().size(), 7u);
    EXPECT_EQ(run.problems()[0].checks, 2);
    EXPECT_EQ(run.problems()[1].termCount, 3);
    EXPECT_EQ(run.problems()[3].kind, drill::ProblemKind::Basic);
    EXPECT_TRUE(run.problems()[5].movedOnWithoutRight); // the hint alone answers nothing
    EXPECT_FALSE(run.problems()[6].movedOnWithoutRight);

    const record::Summary summary = run.summary(36000.0 + 8 * 60 + 30.9);
    EXPECT_EQ(summary.problems, 7);
    EXPECT_EQ(summary.rightFirstTime, 1);
    EXPECT_EQ(summary.rightWithHint, 2);
    EXPECT_EQ(summary.movedOn, 2);
    EXPECT_EQ(summary.seconds, 8 * 60 + 30);
    // ‹-(- n)› stood in the first and the third problem: one of them right first time.
    const record::FormTally minusOfMinus = summary.forms[static_cast<int>(Form::MinusOfMinus)];
    EXPECT_EQ(minusOfMinus.containing, 2);
    EXPECT_EQ(minusOfMinus.rightFirstTime, 1);
    const record::FormTally plus = summary.forms[static_cast<int>(Form::Plus)];
    EXPECT_EQ(plus.containing, 3);
    EXPECT_EQ(plus.rightFirstTime, 1);
    EXPECT_EQ(summary.forms[static_cast<int>(Form::PlusOfMinus)].containing, 2);
}

TEST(RunRecord, ARunOverMidnightCountsOnIntoTheNextDay) {
    const RunRecord run(23 * 3600 + 59 * 60); // 23:59
    EXPECT_EQ(run.summary(90.0).seconds, 60 + 90);
    EXPECT_EQ(RunRecord(100.0).summary(100.0).seconds, 0);
}

} // namespace
