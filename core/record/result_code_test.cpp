/*
 * Checks that encode and decode agree: fields survive the round trip, counts too large stop at
 * their limits, and damaged or foreign texts are refused for the right reason. Most cases start
 * from lesson, a run that decode's plausibility rules accept, so a refusal comes from what the
 * test changed.
 */
#include "core/record/result_code.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using record::Refusal;
using record::Summary;

namespace {

// The alphabet the code is written in: Crockford's base 32.
const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

Summary lesson() {
    // The three outcomes, 9 + 2 + 1, come to exactly the 12 problems; one more would be refused as
    // a run that cannot be.
    Summary summary{.problems = 12,
                    .rightFirstTime = 9,
                    .rightWithHint = 2,
                    .movedOn = 1,
                    .seconds = 8 * 60 + 30};
    for (int form = 0; form < record::formCount; ++form) {
        // No form has more right than contained, which decode requires: form 0 gets 2 and 1, form
        // 5 gets 7 and 3.
        summary.forms[form] = {.containing = 2 + form, .rightFirstTime = 1 + form / 2};
    }
    return summary;
}

TEST(ResultCode, ReadsBackEveryFieldAtItsLimits) {
    Summary none{};
    // The outcomes are chosen to add up to 63, so the run makes sense even with problems at its
    // limit.
    Summary most{
        .problems = 63, .rightFirstTime = 20, .rightWithHint = 21, .movedOn = 22, .seconds = 4095};
    for (record::FormTally& form : most.forms) {
        form = {.containing = 31, .rightFirstTime = 31};
    }
    // The pupils 0, 1 and 99 are the ends of the accepted range and the value for none.
    const struct {
        const char* what;
        Summary summary;
        int pupil;
    } cases[] = {
        {"nothing at all, no pupil", none, 0},
        {"a lesson, the first pupil", lesson(), 1},
        {"every field at its limit, the last pupil", most, 99},
    };
    for (const auto& c : cases) {
        const std::string code = record::encode(c.summary, c.pupil);
        ASSERT_EQ(code.size(), 24u) << c.what;
        EXPECT_EQ(code.find_first_not_of(alphabet), std::string::npos) << c.what << ": " << code;
        const record::Decoded read = record::decode(code);
        ASSERT_TRUE(read.run.has_value()) << c.what << ": " << code;
        EXPECT_EQ(read.run->summary, c.summary) << c.what;
        EXPECT_EQ(read.run->pupil, c.pupil) << c.what;
        EXPECT_EQ(read.run->version, 0) << c.what;
    }
}

TEST(ResultCode, CountsPastTheirLimitsAreHeldThereNeverWrapped) {
    // Six bits alone would keep 200 as 8, so the limit has to be applied before the bits are
    // written. Held counts may add up to more than the 63 problems: here they come to 189, and the
    // code must still read.
    Summary past{.problems = 200,
                 .rightFirstTime = 100,
                 .rightWithHint = 70,
                 .movedOn = 64,
                 .seconds = 3 * 60 * 60};
    past.forms[0] = {.containing = 150, .rightFirstTime = 90};
    const record::Decoded read = record::decode(record::encode(past, 7));
    ASSERT_TRUE(read.run.has_value());
    const Summary& held = read.run->summary;
    EXPECT_EQ(held.problems, 63);
    EXPECT_EQ(held.rightFirstTime, 63);
    EXPECT_EQ(held.movedOn, 63);
    EXPECT_EQ(held.seconds, 4095); // 68 分 15 秒 or more
    EXPECT_EQ(held.forms[0].containing, 31);
    EXPECT_EQ(held.forms[0].rightFirstTime, 31);
    // A held count tells the reader that it may stand for more; the lesson's 12 does not.
    EXPECT_TRUE(record::held(held.problems, record::mostProblems));
    EXPECT_FALSE(record::held(lesson().problems, record::mostProblems));
    // A pupil's number out of its range is no number.
    EXPECT_EQ(record::decode(record::encode(lesson(), 100)).run->pupil, 0);
}

TEST(ResultCode, RefusesAnyOneCharacterTypedWrongAndAnyTwoNeighboursSwapped) {
    const std::string code = record::encode(lesson(), 23);
    int tried = 0;
    for (std::size_t at = 0; at < code.size(); ++at) {
        for (const char other : alphabet) {
            if (other == code[at]) {
                continue;
            }
            std::string typed = code;
            typed[at] = other;
            // Any refusal will do: a changed first character fails by its mark, the others by the
            // check.
            EXPECT_FALSE(record::decode(typed).run.has_value()) << typed;
            ++tried;
        }
    }
    // Counts the tries, so that a loop which skipped cases cannot pass unseen: 24 places with 31
    // other symbols each make 744.
    EXPECT_EQ(tried, 24 * 31);
    for (std::size_t at = 0; at + 1 < code.size(); ++at) {
        // Swapping two equal neighbours gives the same code, which rightly reads.
        if (code[at] == code[at + 1]) {
            continue;
        }
        std::string swapped = code;
        std::swap(swapped[at], swapped[at + 1]);
        EXPECT_FALSE(record::decode(swapped).run.has_value()) << swapped;
    }
}

TEST(ResultCode, ReadsACodeAsATeacherTypesItAndSaysWhyOneDoesNot) {
    const std::string code = record::encode(lesson(), 5);
    std::string small = record::grouped(code);
    for (char& c : small) {
        // The cast matters because std::tolower is undefined for negative values other than EOF.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string lookAlikes = code;
    for (char& c : lookAlikes) {
        // This code begins C0A7Z31, so both replacements really happen. The small l also shows
        // that letters are made capital before look-alikes are replaced.
        c = c == '0' ? 'O' : c == '1' ? 'l' : c;
    }
    std::string hyphened = code;
    hyphened.insert(12, "-");
    // The reasons follow the order of decode's checks. Length and mark come first, so a wrong mark
    // is NotOurs although the check fails too. U keeps both intact and is Mistyped, and the later
    // build's code passes the check and is refused by its version. Where a case reads, its refusal
    // is not looked at.
    const struct {
        const char* what;
        std::string text;
        bool reads;
        Refusal refusal;
    } cases[] = {
        {"in its groups", record::grouped(code), true, {}},
        {"in small letters", small, true, {}},
        {"O for 0 and l for 1", lookAlikes, true, {}},
        {"with a hyphen", hyphened, true, {}},
        {"a character not of its alphabet", code.substr(0, 10) + "U" + code.substr(11), false,
         Refusal::Mistyped},
        {"a character short", code.substr(0, 23), false, Refusal::NotOurs},
        {"a character more", code + "0", false, Refusal::NotOurs},
        {"another program's mark", "X" + code.substr(1), false, Refusal::NotOurs},
        {"empty", "", false, Refusal::NotOurs},
        {"a later build's", record::encode(lesson(), 5, 1), false, Refusal::NewerVersion},
    };
    for (const auto& c : cases) {
        const record::Decoded read = record::decode(c.text);
        EXPECT_EQ(read.run.has_value(), c.reads) << c.what << ": " << c.text;
        if (read.run) {
            EXPECT_EQ(read.run->summary, lesson()) << c.what;
            EXPECT_EQ(read.run->pupil, 5) << c.what;
        } else {
            EXPECT_EQ(read.refusal, c.refusal) << c.what;
        }
    }
    // A blank goes between groups only, with none after the last.
    EXPECT_EQ(record::grouped("ABCDEFGH"), "ABCD EFGH");
}

} // namespace
