/*
 * Runs made-up pupils' codes through encode, ClassResults::take and the wording functions, and
 * compares the finished Japanese cells, sentences and CSV. Expected codes come from encode itself,
 * so these tests hold whatever symbols it writes; they are about reading, order, repeats, limits
 * and rounding.
 */
#include "core/record/class_results.h"
#include "core/record/class_words.h"

#include <gtest/gtest.h>

namespace {

using record::Refusal;
using record::Summary;

// A pupil's code, as the closing screen would show it in groups.
std::string codeOf(const Summary& summary, int pupil) {
    return record::grouped(record::encode(summary, pupil));
}

// The three runs differ in their counts and times, so a row in the wrong place shows in its cells
// as well as in its code.
const Summary rightOnce{.problems = 1, .rightFirstTime = 1, .seconds = 40};
const Summary movedOnce{.problems = 2, .movedOn = 1, .seconds = 75};
const Summary withHint{.problems = 3, .rightFirstTime = 1, .rightWithHint = 2, .seconds = 300};

std::vector<std::array<std::string, 7>> cellsOf(const record::ClassResults& results) {
    std::vector<std::array<std::string, 7>> cells;
    for (const record::ClassRow& row : results.rows()) {
        cells.push_back(record::rowCells(row));
    }
    return cells;
}

TEST(ClassResults, RowsByNumberThenUnnumberedInTheOrderReadEachCodeOnce) {
    record::ClassResults results;
    const std::string five = codeOf(rightOnce, 5);
    std::string fiveTyped = five; // in small letters, without its blanks
    std::erase(fiveTyped, ' ');
    for (char& c : fiveTyped) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The paste mixes leading blanks, CR LF, an empty line, a line with only a tab and a last line
    // without a line break. Its third code repeats the one typed before.
    const std::string pasted = "  " + codeOf(withHint, 0) + "\r\n\r\n" + codeOf(movedOnce, 5) +
                               "\n" + five + "\n\t\n" + codeOf(rightOnce, 0) + "\n" +
                               codeOf(movedOnce, 3);
    // The typed code is taken first, so within number 5 its row comes before the pasted one.
    EXPECT_TRUE(results.take(fiveTyped).empty());
    EXPECT_TRUE(results.take(pasted).empty());

    const auto plain = [](Summary s, int pupil) { return record::encode(s, pupil); };
    // Six codes went in, one typed and five pasted, and the repeat counts once.
    EXPECT_EQ(results.size(), 5u);
    EXPECT_EQ(
        cellsOf(results),
        (std::vector<std::array<std::string, 7>>{
            {"3", "2", "0", "0", "1", "1 分 15 秒", plain(movedOnce, 3)},
            {"5（番号が重なっています）", "1", "1", "0", "0", "0 分 40 秒", plain(rightOnce, 5)},
            {"5（番号が重なっています）", "2", "0", "0", "1", "1 分 15 秒", plain(movedOnce, 5)},
            {"番号なし", "3", "1", "2", "0", "5 分 0 秒", plain(withHint, 0)},
            {"番号なし", "1", "1", "0", "0", "0 分 40 秒", plain(rightOnce, 0)},
        }));
    EXPECT_EQ(record::classCountWords(results.size()), "5 人分の結果");
    EXPECT_EQ(record::classCountWords(0), "まだ結果がありません。");
    // Summed over the five runs: problems 2 + 1 + 2 + 3 + 1 = 9, right the first time 0 + 1 + 0 +
    // 1 + 1 = 3.
    EXPECT_EQ(record::classTotalsWords(results.totals()),
              "問題 9 問 ／ 1 回目で正解 3 問 ／ ヒントを見て正解 2 問 ／ 次へ進んだ 2 問");
    // The CSV gives the bare number 5 twice, without the words that mark a shared number in the
    // table, and leaves the first field empty where there is no number.
    EXPECT_EQ(record::classCsv(results),
              "\xEF\xBB\xBF"
              "出席番号,問題,1 回目で正解,ヒントを見て正解,次へ進んだ,秒,コード\r\n"
              "3,2,0,0,1,75," +
                  plain(movedOnce, 3) + "\r\n" + "5,1,1,0,0,40," + plain(rightOnce, 5) + "\r\n" +
                  "5,2,0,0,1,75," + plain(movedOnce, 5) + "\r\n" + ",3,1,2,0,300," +
                  plain(withHint, 0) + "\r\n" + ",1,1,0,0,40," + plain(rightOnce, 0) + "\r\n");
}

TEST(ClassResults, LinesThatDoNotReadAreSaidWithWhyAndAddNothing) {
    record::ClassResults results;
    std::string mistyped = record::encode(rightOnce, 7);
    // Choosing between Z and Y makes sure the symbol really changes, whatever encode wrote there.
    // The length and the mark still fit, so the refusal is Mistyped.
    mistyped[6] = mistyped[6] == 'Z' ? 'Y' : 'Z';
    // Encoded as version 1 the check still holds, so decode gets as far as the version and refuses
    // it there.
    const std::string newer = record::encode(rightOnce, 7, 1);
    const std::string longLine(40, 'x');
    const auto refused = results.take(mistyped + "\nHELLO\n" + newer + "\n" + longLine + "\n" +
                                      codeOf(rightOnce, 7));
    ASSERT_EQ(refused.size(), 4u);
    EXPECT_EQ(record::refusedLineWords(refused[0]),
              "「" + mistyped + "」は読めません：打ち間違いがあります。もう一度確かめてください。");
    EXPECT_EQ(record::refusedLineWords(refused[1]),
              "「HELLO」は読めません：このプログラムのコードではありません。");
    EXPECT_EQ(refused[2].refusal, Refusal::NewerVersion);
    EXPECT_EQ(record::refusedLineWords(refused[2]),
              "「" + newer +
                  "」は読めません：新しい版のミトランのコードです。このページを新しい版で開いてくだ"
                  "さい。");
    // The lengths are in bytes: the opening bracket and the ellipsis take 3 each in UTF-8, the 30
    // letters one each.
    EXPECT_EQ(record::refusedLineWords(refused[3]).substr(0, 3 + 30 + 3),
              "「" + std::string(30, 'x') + "…");
    // Only the last line, the correct code in its groups, was kept.
    EXPECT_EQ(results.size(), 1u);
    // A long line of Japanese is cut between characters.
    EXPECT_EQ(record::refusedLineWords(
                  {std::string(40 / 2, 'a') + "あいうえおかきくけこさしすせそ", Refusal::NotOurs})
                  .substr(0, 3 + 20 + 10 * 3 + 3),
              "「" + std::string(20, 'a') + "あいうえおかきくけこ…");
}

TEST(ClassResults, CountsAtTheirLimitsReadAsAtLeast) {
    // The three counts come to 70 while problems is written as 63. Decode accepts this only
    // because problems stands at its limit, where the sum is not compared.
    Summary most{
        .problems = 70, .rightFirstTime = 63, .rightWithHint = 2, .movedOn = 5, .seconds = 5000};
    most.forms[3] = {40, 3};
    record::ClassResults results;
    EXPECT_FALSE(results.formsHeld());
    results.take(record::encode(most, 12));
    EXPECT_EQ(cellsOf(results).at(0)[1], "63 以上");
    EXPECT_EQ(cellsOf(results).at(0)[2], "63 以上");
    EXPECT_EQ(cellsOf(results).at(0)[3], "2");
    EXPECT_EQ(cellsOf(results).at(0)[5], "68 分 15 秒以上");
    EXPECT_TRUE(results.formsHeld());
    // The 40 problems containing the form were written as 31, so the total can count no more than
    // that.
    EXPECT_EQ(results.totals().forms[3], (record::FormTally{31, 3}));
}

TEST(ClassResults, EachFormsShareRightTheFirstTime) {
    struct Case {
        record::FormTally tally;
        std::string share;
        std::string counted;
    };
    // The cases cover both ways of rounding: 1 of 8 is 12.5 and goes up to 13, 1 of 3 goes down to
    // 33. A form that no problem contained has no share, which differs from 0 % of five.
    for (const Case& c :
         {Case{{0, 0}, "なし", "0 問中 0 問"}, Case{{3, 2}, "67 %", "3 問中 2 問"},
          Case{{8, 1}, "13 %", "8 問中 1 問"}, Case{{3, 1}, "33 %", "3 問中 1 問"},
          Case{{4, 4}, "100 %", "4 問中 4 問"}, Case{{5, 0}, "0 %", "5 問中 0 問"}}) {
        EXPECT_EQ(record::shareWords(record::sharePercent(c.tally)), c.share) << c.counted;
        EXPECT_EQ(record::formCountWords(c.tally), c.counted);
    }
    Summary one{.problems = 2, .rightFirstTime = 1};
    one.forms[0] = {2, 1};
    Summary other{.problems = 1, .rightFirstTime = 1};
    other.forms[0] = {1, 1};
    other.forms[5] = {1, 1};
    record::ClassResults results;
    // The forms add up across pupils: form 0 has 2 + 1 problems with 1 + 1 right, form 5 comes
    // from the second pupil alone, and form 2 stays at zero.
    results.take(record::encode(one, 1) + "\n" + record::encode(other, 2));
    EXPECT_EQ(results.totals().forms[0], (record::FormTally{3, 2}));
    EXPECT_EQ(results.totals().forms[5], (record::FormTally{1, 1}));
    EXPECT_EQ(results.totals().forms[2], (record::FormTally{}));
}

} // namespace
