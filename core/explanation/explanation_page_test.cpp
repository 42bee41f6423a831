#include "core/cards/card.h"
#include "core/explanation/explanation_page.h"
#include "testing/fixed_measure.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using cards::card;
using Lines = std::vector<std::string>;

namespace {

const Lines plusDropped{"＜説明＞", "　＋　の記号は省略できます。",
                        "　＋（＋　は　＋と考えましょう。"};
const Lines minusOfPlus{"＜説明＞", "　＋　の記号は省略できます。",
                        "　－（＋　は　－と考えましょう。"};
const Lines redAdded{"＜説明＞", "　赤ﾄﾗﾝﾌﾟの５をひいてくることです。",
                     "　つまり５だけ損することですから", "　次のように考えましょう。"};
const Lines redTaken{"＜説明＞", "　赤ﾄﾗﾝﾌﾟの５をとられることです。",
                     "　つまり５だけ得をすることですから", "　次のように考えましょう。"};

struct ExpectedExample {
    const char* button;
    const char* expression;
    const Lines& lines;
    const char* rewritten;
    int left;
    int right;
};

const ExpectedExample expected[] = {
    {"Command1", "(＋３)＋(＋５)", plusDropped, "＝　＋３　＋５", 3, 5},
    {"Command2", "(＋３)＋(－５)", redAdded, "＝　＋３　－５", 3, -5},
    {"Command3", "(－３)＋(＋５)", plusDropped, "＝　－３　＋５", -3, 5},
    {"Command4", "(－３)＋(－５)", redAdded, "＝　－３　－５", -3, -5},
    {"Command5", "(＋３)－(＋５)", minusOfPlus, "＝　＋３　－５", 3, -5},
    {"Command6", "(＋３)－(－５)", redTaken, "＝　＋３　＋５", 3, 5},
    {"Command7", "(－３)－(＋５)", minusOfPlus, "＝　－３　－５", -3, -5},
    {"Command8", "(－３)－(－５)", redTaken, "＝　－３　＋５", -3, 5},
};

class ExplanationPageTest : public ::testing::Test {
  protected:
    const panels::Panel& panel(const char* name) { return page.panels()[name]; }

    FixedMeasure measure;
    explanation::ExplanationPage page{measure};
};

} // namespace

TEST_F(ExplanationPageTest, OpensBlank) {
    for (const char* name : {"Picture1", "Picture2", "Picture3"}) {
        EXPECT_TRUE(panel(name).lines().empty()) << name;
    }
    EXPECT_EQ(panel("Picture4").picture(), nullptr);
    EXPECT_EQ(panel("Picture5").picture(), nullptr);
}

TEST_F(ExplanationPageTest, EachExampleShowsItsTextsAndCardsAndReplacesThePrevious) {
    for (const auto& example : expected) {
        EXPECT_EQ(page.press(example.button), host::noRequest) << example.button;
        EXPECT_EQ(panel("Picture1").texts(), Lines{example.expression}) << example.button;
        EXPECT_EQ(panel("Picture2").texts(), example.lines) << example.button;
        EXPECT_EQ(panel("Picture3").texts(), Lines{example.rewritten}) << example.button;
        EXPECT_EQ(panel("Picture4").picture(), &card(example.left)) << example.button;
        EXPECT_EQ(panel("Picture5").picture(), &card(example.right)) << example.button;
    }
}

TEST_F(ExplanationPageTest, SameExampleTwiceDoesNotDoubleTheLines) {
    page.press("Command2");
    page.press("Command2");
    EXPECT_EQ(panel("Picture1").texts().size(), 1u);
    EXPECT_EQ(panel("Picture2").texts(), redAdded);
    EXPECT_EQ(panel("Picture2").lines().back().top, 3 * panel("Picture2").lineHeight());
}

TEST_F(ExplanationPageTest, TheExampleIsHeardWithItsCards) {
    page.press("Command6"); // （正の数）－（負の数）
    // The signs in words, read as a teacher reads them: no punctuation setting loses them.
    EXPECT_EQ(panel("Picture1").spokenText(), "式 プラス３ ひく マイナス５");
    // Runs of blanks, the ideographic ones too, are heard as one pause.
    EXPECT_EQ(panel("Picture2").spokenText(),
              "説明 赤ﾄﾗﾝﾌﾟの５をとられることです "
              "つまり５だけ得をすることですから 次のように考えましょう");
    EXPECT_EQ(panel("Picture3").spokenText(), "書き直した式 イコール プラス３ プラス５");
    EXPECT_EQ(panel("Picture4").spokenText(), "スペードの3 プラス3");
    EXPECT_EQ(panel("Picture5").spokenText(), "クラブの5 プラス5");
}

TEST_F(ExplanationPageTest, BackButtonClosesThePage) {
    EXPECT_EQ(page.press("Command9"), host::closeWindow);
}
