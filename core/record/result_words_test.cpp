/*
 * Compares the summary wording and the spelled-out code with whole literal strings, so that a
 * changed blank, slash or counter word shows up.
 */
#include "core/record/result_words.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultWords, TheRunInWordsShownAndHeard) {
    const record::Summary lesson{
        .problems = 12, .rightFirstTime = 9, .rightWithHint = 2, .movedOn = 1, .seconds = 510};
    EXPECT_EQ(record::summaryWords(lesson), "問題 12 問 ／ 1 回目で正解 9 問 ／ ヒントを見て正解 2 "
                                            "問 ／ 次へ進んだ 1 問 ／ 8 分 30 秒");
    EXPECT_EQ(record::spokenSummary(lesson),
              "問題 12 問 1 回目で正解 9 問 ヒントを見て正解 2 問 次へ進んだ 1 問 8 分 30 秒");
    // A run under a minute still names its minutes, and counts left at zero are printed.
    EXPECT_EQ(
        record::summaryWords({.seconds = 59}),
        "問題 0 問 ／ 1 回目で正解 0 問 ／ ヒントを見て正解 0 問 ／ 次へ進んだ 0 問 ／ 0 分 59 秒");
    EXPECT_EQ(record::summaryParts(lesson)[4], "8 分 30 秒");
    EXPECT_EQ(record::spokenCode("C0AB9XYZ12"), "C 0 A B 9 X Y Z 1 2");
}

} // namespace
