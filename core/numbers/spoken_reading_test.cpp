#include "core/numbers/spoken_reading.h"

#include <gtest/gtest.h>

using numbers::Reading;
using numbers::spokenReading;

// Heard, a problem can be written down again: every term form, first and later in the chain.
TEST(SpokenReading, AProblemIsReadAsATeacherReadsIt) {
    const struct {
        const char* shown;
        const char* heard;
    } cases[] = {
        {"- 6 -(- 3) + 7", "マイナス6 ひく マイナス3 たす 7"},
        {"+ 3 + 0", "プラス3 たす 0"},
        {"- 3 - 0", "マイナス3 ひく 0"},
        {"+(- 3) +(- 4)", "プラス マイナス3 たす マイナス4"},
        {"-(- 3) -(- 4)", "マイナス マイナス3 ひく マイナス4"},
        {"-(+ 3) -(+ 4)", "マイナス プラス3 ひく プラス4"},
        {"+(+ 3) +(+ 4)", "プラス プラス3 たす プラス4"},
        {"- 9 + 8 - 7 +(- 6) -(+ 5)", "マイナス9 たす 8 ひく 7 たす マイナス6 ひく プラス5"},
        {"(＋３)－(－５)", "プラス３ ひく マイナス５"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spokenReading(c.shown, Reading::Expression), c.heard) << c.shown;
    }
}

TEST(SpokenReading, NumbersCardsAndTheExplanationKeepEverySignAndBracket) {
    const struct {
        const char* shown;
        const char* heard;
    } cases[] = {
        {"-15", "マイナス15"}, // a typed answer
        {"15-", "15 マイナス"},
        {"+ 3", "プラス3"}, // the hint's cells
        {"-3", "マイナス3"},
        {"+ 0", "プラス0"},
        {" 12", "12"},                                                         // a count
        {"+ 5 -5 -1 ＝ -1", "プラス5 マイナス5 マイナス1 イコール マイナス1"}, // the card sum
        {"＝　＋３　－５", "イコール プラス３ マイナス５"}, // a rewritten example
        {"　＋（＋　は　＋と考えましょう。", "プラス かっこ プラス は プラス と考えましょう"},
        {"　－（＋　は　－と考えましょう。", "マイナス かっこ プラス は マイナス と考えましょう"},
        {"＜説明＞", "説明"}, // not taken for markup
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spokenReading(c.shown, Reading::Numbers), c.heard) << c.shown;
    }
}

// Speech engines at a reader's usual punctuation level say the names of these marks aloud
// ("テン", "マル", "カンタンフ", "カッコ"): they are heard as the pauses they are.
TEST(SpokenReading, ProsePunctuationIsAPauseNotAName) {
    const struct {
        const char* shown;
        const char* heard;
    } cases[] = {
        {"次の問題に挑戦しよう！", "次の問題に挑戦しよう"},
        {"間違いです。 再入力せよ（ヒント参照）。", "間違いです 再入力せよ ヒント参照"},
        {"赤字、黒字を集めて合わせる", "赤字 黒字を集めて合わせる"},
        {"つまり5だけ損することですから、", "つまり5だけ損することですから"},
        {"正解です!", "正解です"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spokenReading(c.shown, Reading::Numbers), c.heard) << c.shown;
    }
}

TEST(SpokenReading, CaptionsAreHeardAsTheirMathematics) {
    const struct {
        const char* caption;
        const char* heard;
    } cases[] = {
        {"（正の数）＋（負の数）", "正の数 たす 負の数"},
        {"（負の数）－（負の数）", "負の数 ひく 負の数"},
        // A long-vowel mark drawn for a minus between two terms is heard as the minus.
        {"（負の数）ー（正の数）", "負の数 ひく 正の数"},
        {"ジョーカー", "ジョーカー"}, // in a word it is the long vowel
        {"（ー）", "ー"},
        {"CLS（訂正）", "CLS 訂正"},
        {"＋", "プラス"},
        {"－", "マイナス"},
        {"答え合わせ", "答え合わせ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numbers::spokenCaption(c.caption), c.heard) << c.caption;
    }
}
