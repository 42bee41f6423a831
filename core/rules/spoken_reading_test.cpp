#include "core/rules/spoken_reading.h"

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
        {"　＋（＋　は　＋と考えましょう。", "プラス かっこ プラス は プラス と考えましょう。"},
        {"　－（＋　は　－と考えましょう。", "マイナス かっこ プラス は マイナス と考えましょう。"},
        {"＜説明＞", "説明"},                                         // not taken for markup
        {"再入力せよ（ヒント参照）。", "再入力せよ（ヒント参照）。"}, // brackets of prose
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spokenReading(c.shown, Reading::Numbers), c.heard) << c.shown;
    }
}
