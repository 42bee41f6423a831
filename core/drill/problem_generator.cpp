#include "core/drill/problem_generator.h"

#include "core/numbers/number_text.h"

namespace drill {

namespace {

struct TermRow {
    bool (*test)(int s, int d);
    const char* before; // written before the digit text " d"
    const char* after;
    int sign;
};

// clang-format off
constexpr TermRow termTable[] = {
    {[](int s, int)   { return s == 1 || s == 2; },            "+ ",  "",  +1}, // "+  3"
    {[](int s, int)   { return s == 3 || s == 4; },            "- ",  "",  -1}, // "-  3"
    {[](int s, int d) { return s == 5 || (s == 6 && d != 0); }, "+(-", ")", -1}, // "+(- 3)"
    {[](int s, int d) { return s == 6 && d == 0; },            "-  ", "",  -1}, // "-   0"
    {[](int s, int d) { return s == 7 || (s == 8 && d != 0); }, "-(-", ")", +1}, // "-(- 3)"
    {[](int s, int d) { return s == 8 && d == 0; },            "+ ",  "",  +1}, // "+  0"
    {[](int s, int d) { return s == 9 && d != 0; },            "-(+", ")", -1}, // "-(+ 3)"
    {[](int s, int d) { return s == 9 && d == 0; },            "- ",  "",  -1}, // "-  0"
    {[](int s, int d) { return s == 0 && d != 0; },            "+(+", ")", +1}, // "+(+ 3)"
    {[](int s, int d) { return s == 0 && d == 0; },            "+ ",  "",  +1}, // "+  0"
};
// clang-format on

} // namespace

Term writeTerm(int d, int s) {
    for (const TermRow& row : termTable) {
        if (row.test(s, d)) {
            return {row.before + numbers::numberText(d) + row.after,
                    static_cast<std::int16_t>(row.sign * d)};
        }
    }
    return {}; // every selector 0 ... 9 has its row
}

Problem generateProblem(ProblemKind kind, outside::RandomSource& random) {
    std::array<float, 11> kazu{}; // kazu[1..5]: magnitudes; kazu[10]: the selector in hand
    for (int k = 1; k <= 5; ++k) {
        kazu[k] = static_cast<float>(chance::drawIndex(random, 10));
    }

    Problem problem;
    if (kind == ProblemKind::Basic) {
        problem.termCount = 2;
    } else {
        const int f = chance::drawIndex(random, 7);
        problem.termCount = static_cast<std::int16_t>(f < 2 ? 2 : f == 6 ? 5 : f);
    }

    for (int i = 1; i <= problem.termCount; ++i) {
        kazu[10] = static_cast<float>(chance::drawIndex(random, 10));
        problem.terms[i - 1] = writeTerm(static_cast<int>(kazu[i]), static_cast<int>(kazu[10]));
    }
    return problem;
}

} // namespace drill
