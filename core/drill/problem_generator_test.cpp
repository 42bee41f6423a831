#include "core/drill/problem_generator.h"
#include "testing/scripted_draws.h"

#include <gtest/gtest.h>

using drill::generateProblem;
using drill::Problem;
using drill::writeTerm;

TEST(WriteTerm, EverySelectorWithANonZeroAndAZeroMagnitude) {
    const struct {
        int s, d;
        const char* written;
        int value;
    } cases[] = {
        {1, 3, "+  3", 3},    {1, 0, "+  0", 0},    {2, 9, "+  9", 9},    {2, 0, "+  0", 0},
        {3, 3, "-  3", -3},   {3, 0, "-  0", 0},    {4, 7, "-  7", -7},   {4, 0, "-  0", 0},
        {5, 3, "+(- 3)", -3}, {5, 0, "+(- 0)", 0},  {6, 3, "+(- 3)", -3}, {6, 0, "-   0", 0},
        {7, 3, "-(- 3)", 3},  {7, 0, "-(- 0)", 0},  {8, 3, "-(- 3)", 3},  {8, 0, "+  0", 0},
        {9, 3, "-(+ 3)", -3}, {9, 0, "-  0", 0},    {0, 3, "+(+ 3)", 3},  {0, 0, "+  0", 0},
        {0, 9, "+(+ 9)", 9},  {9, 1, "-(+ 1)", -1},
    };
    for (const auto& c : cases) {
        const auto term = writeTerm(c.d, c.s);
        EXPECT_EQ(term.written, c.written) << "s=" << c.s << " d=" << c.d;
        EXPECT_EQ(term.value, c.value) << "s=" << c.s << " d=" << c.d;
    }
}

namespace {

// Scripts one problem: five magnitudes, an optional term-count draw, then the selectors.
void script(ScriptedDraws& draws, std::array<int, 5> magnitudes, int termCountDraw,
            std::initializer_list<int> selectors) {
    for (int d : magnitudes) {
        draws.addIndex(d, 10);
    }
    if (termCountDraw >= 0) {
        draws.addIndex(termCountDraw, 7);
    }
    for (int s : selectors) {
        draws.addIndex(s, 10);
    }
}

int sum(const Problem& problem) {
    int total = 0;
    for (const auto& term : problem.terms) {
        total += term.value;
    }
    return total;
}

} // namespace

TEST(GenerateProblem, BasicKindTakesTwoTermsFromSevenDraws) {
    ScriptedDraws draws;
    script(draws, {3, 5, 8, 8, 8}, -1, {7, 5});
    const Problem problem = generateProblem(drill::ProblemKind::Basic, draws);
    EXPECT_EQ(draws.taken(), 7);
    EXPECT_EQ(problem.termCount, 2);
    EXPECT_EQ(problem.terms[0].written, "-(- 3)");
    EXPECT_EQ(problem.terms[1].written, "+(- 5)");
    EXPECT_EQ(problem.terms[2].written, "");
    EXPECT_EQ(sum(problem), -2);
}

TEST(GenerateProblem, TermCountDrawForStandardKindAndBeforeAnyStart) {
    const struct {
        std::int16_t kind;
        int f;
        int terms;
    } cases[] = {
        {1, 0, 2}, {1, 1, 2}, {1, 2, 2}, {1, 3, 3}, {1, 4, 4}, {1, 5, 5},
        {1, 6, 5}, {0, 0, 2}, {0, 3, 3}, {0, 6, 5}, {7, 4, 4},
    };
    for (const auto& c : cases) {
        ScriptedDraws draws;
        script(draws, {1, 2, 3, 4, 5}, c.f, {});
        for (int i = 0; i < c.terms; ++i) {
            draws.addIndex(1, 10); // "+ " forms: every term counts +d
        }
        const Problem problem = generateProblem(static_cast<drill::ProblemKind>(c.kind), draws);
        EXPECT_EQ(problem.termCount, c.terms) << "kind " << c.kind << " f " << c.f;
        EXPECT_EQ(draws.taken(), 5 + 1 + c.terms) << "kind " << c.kind << " f " << c.f;
        EXPECT_EQ(draws.left(), 0u);
        EXPECT_EQ(sum(problem), (c.terms * (c.terms + 1)) / 2); // 1 + 2 + ... of the used terms
        for (int i = c.terms; i < 5; ++i) {
            EXPECT_EQ(problem.terms[i].written, "");
            EXPECT_EQ(problem.terms[i].value, 0);
        }
    }
}

TEST(GenerateProblem, MagnitudesAreTakenInTermOrderAndSelectorsAfterThem) {
    ScriptedDraws draws;
    script(draws, {9, 0, 4, 0, 6}, 6, {0, 6, 9, 8, 3});
    const Problem problem = generateProblem(drill::ProblemKind::Standard, draws);
    ASSERT_EQ(problem.termCount, 5);
    const char* written[] = {"+(+ 9)", "-   0", "-(+ 4)", "+  0", "-  6"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(problem.terms[i].written, written[i]) << i;
    }
    EXPECT_EQ(sum(problem), 9 - 4 - 6);
}

TEST(GenerateProblem, AnswersStayWithinFortyFiveOfZeroOverTheRealSequence) {
    chance::MersenneSequence sequence;
    for (int n = 0; n < 20000; ++n) {
        const Problem problem = generateProblem(
            n % 2 ? drill::ProblemKind::Basic : drill::ProblemKind::Standard, sequence);
        ASSERT_GE(problem.termCount, 2);
        ASSERT_LE(problem.termCount, 5);
        ASSERT_GE(sum(problem), -45);
        ASSERT_LE(sum(problem), 45);
    }
}
