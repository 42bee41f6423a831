#include "core/worksheet/worksheet.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

using drill::ProblemKind;
using worksheet::makeSheet;

namespace {

// The forms the drill writes a term in, and what each stands for: a sign outside, maybe a
// bracket with a sign inside, then a blank and the digit.
const std::regex termForm(R"(^([+-])(?:  |\(([+-]) |   )(\d)\)?$)");

int valueOf(const std::string& written) {
    std::smatch parts;
    EXPECT_TRUE(std::regex_match(written, parts, termForm)) << '"' << written << '"';
    const bool bracketed = written.find('(') != std::string::npos;
    EXPECT_EQ(bracketed, written.back() == ')') << written;
    const int outside = parts[1] == "-" ? -1 : 1;
    const int inside = parts[2] == "-" ? -1 : 1;
    return outside * inside * std::stoi(parts[3]);
}

// Every item of a sheet keeps the drill's rules and its own working adds up.
void expectKeepsTheRules(const worksheet::Sheet& sheet) {
    for (const worksheet::Item& item : sheet.items) {
        const auto& problem = item.problem;
        if (sheet.kind == ProblemKind::Basic) {
            EXPECT_EQ(problem.termCount, 2);
        } else {
            EXPECT_GE(problem.termCount, 2);
            EXPECT_LE(problem.termCount, 5);
        }
        ASSERT_EQ(item.signedTerms.size(), static_cast<std::size_t>(problem.termCount));
        int red = 0;
        int black = 0;
        for (int k = 0; k < problem.termCount; ++k) {
            const int value = valueOf(problem.terms[k].written);
            EXPECT_EQ(problem.terms[k].value, value);
            // The hint's form: "+ 3" for zero and positives, "-3" for negatives.
            EXPECT_EQ(item.signedTerms[k],
                      (value < 0 ? "-" : "+ ") + std::to_string(value < 0 ? -value : value));
            (value < 0 ? red : black) += value;
        }
        EXPECT_EQ(item.red, red);
        EXPECT_EQ(item.black, black);
        EXPECT_EQ(item.answer, red + black);
        // The collected figures as the answers write them: a plus before positives, 0 bare.
        const auto written = [](int v) {
            return v == 0 ? std::string("0") : (v > 0 ? "+" : "") + std::to_string(v);
        };
        EXPECT_EQ(item.redText, written(red));
        EXPECT_EQ(item.blackText, written(black));
    }
}

} // namespace

TEST(Worksheet, SheetsOfEitherKindKeepTheDrillsRules) {
    const struct {
        ProblemKind kind;
        int count;
        int number;
    } cases[] = {
        {ProblemKind::Basic, 20, 1},       {ProblemKind::Standard, 20, 1},
        {ProblemKind::Basic, 1, 2},        {ProblemKind::Standard, 40, 2},
        {ProblemKind::Standard, 40, 9999}, {ProblemKind::Basic, 40, 9999},
    };
    for (const auto& c : cases) {
        const auto sheet = makeSheet(c.kind, c.count, c.number);
        ASSERT_TRUE(sheet.has_value());
        EXPECT_EQ(sheet->items.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(sheet->number, c.number);
        expectKeepsTheRules(*sheet);
    }
}

// Teachers share a sheet by its number: the first problems of standard sheet 1, as reviewed
// when sheets were made, must never change, or every shared link would show another sheet.
TEST(Worksheet, SheetOneIsTheSheetTeachersWereGiven) {
    const auto sheet = makeSheet(ProblemKind::Standard, 3, 1);
    ASSERT_TRUE(sheet.has_value());
    std::vector<std::string> written;
    for (const auto& item : sheet->items) {
        std::string line;
        for (int k = 0; k < item.problem.termCount; ++k) {
            line += item.problem.terms[k].written;
        }
        written.push_back(line + " = " + std::to_string(item.answer));
    }
    EXPECT_EQ(written,
              (std::vector<std::string>{"+  4-  7 = -3", "+(+ 3)+(- 5)-  4+(- 6)+  2 = -10",
                                        "-(- 1)+(+ 8)+(+ 9)+  3-(- 6) = 27"}));
    // Heard in words, as the drill's problem is.
    EXPECT_EQ(sheet->items[0].spoken, "プラス4 ひく 7");
}

TEST(Worksheet, OneNumberIsOneSheetAndTheNextIsAnother) {
    std::set<std::string> seen;
    for (int number = 1; number <= 300; ++number) {
        const auto first = makeSheet(ProblemKind::Standard, 10, number);
        const auto again = makeSheet(ProblemKind::Standard, 10, number);
        std::string text;
        std::string textAgain;
        for (std::size_t i = 0; i < first->items.size(); ++i) {
            for (int k = 0; k < 5; ++k) {
                text += first->items[i].problem.terms[k].written + ",";
                textAgain += again->items[i].problem.terms[k].written + ",";
            }
        }
        EXPECT_EQ(text, textAgain) << number;
        EXPECT_TRUE(seen.insert(text).second) << "sheet " << number << " repeats an earlier one";
    }
}

// Over every sheet number, a standard sheet's first problems have every term count the drill
// gives, and a problem's terms take every form.
TEST(Worksheet, StandardSheetsHaveEveryTermCountAndForm) {
    std::set<int> counts;
    std::set<std::string> forms;
    for (int number = worksheet::firstSheet; number <= worksheet::lastSheet; number += 7) {
        const auto sheet = makeSheet(ProblemKind::Standard, 4, number);
        expectKeepsTheRules(*sheet);
        for (const auto& item : sheet->items) {
            counts.insert(item.problem.termCount);
            for (int k = 0; k < item.problem.termCount; ++k) {
                std::string form = item.problem.terms[k].written;
                form.back() == ')' ? form.replace(form.size() - 2, 1, "d")
                                   : form.replace(form.size() - 1, 1, "d");
                forms.insert(form);
            }
        }
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4, 5}));
    EXPECT_EQ(forms, (std::set<std::string>{"+  d", "-  d", "+(- d)", "-   d", "-(- d)", "-(+ d)",
                                            "+(+ d)"}));
}

TEST(Worksheet, RefusesWhatNoFormOffers) {
    EXPECT_FALSE(makeSheet(ProblemKind::None, 20, 1).has_value());
    EXPECT_FALSE(makeSheet(ProblemKind::Standard, 0, 1).has_value());
    EXPECT_FALSE(makeSheet(ProblemKind::Standard, 41, 1).has_value());
    EXPECT_FALSE(makeSheet(ProblemKind::Basic, 20, 0).has_value());
    EXPECT_FALSE(makeSheet(ProblemKind::Basic, 20, 10000).has_value());
    EXPECT_FALSE(makeSheet(static_cast<ProblemKind>(7), 20, 1).has_value());
}
