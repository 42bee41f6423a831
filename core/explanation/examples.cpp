#include "core/explanation/examples.h"

namespace explanation {

namespace {

// "＋" may be left out: the two lines of the plain sums and differences.
constexpr const char* plusDropped[] = {
    "　＋　の記号は省略できます。",
    "　＋（＋　は　＋と考えましょう。",
};
constexpr const char* minusOfPlus[] = {
    "　＋　の記号は省略できます。",
    "　－（＋　は　－と考えましょう。",
};
// Adding a red card is a loss; taking one away is a gain.
constexpr const char* redCardAdded[] = {
    "　赤ﾄﾗﾝﾌﾟの５をひいてくることです。",
    "　つまり５だけ損することですから",
    "　次のように考えましょう。",
};
constexpr const char* redCardTaken[] = {
    "　赤ﾄﾗﾝﾌﾟの５をとられることです。",
    "　つまり５だけ得をすることですから",
    "　次のように考えましょう。",
};

} // namespace

// clang-format off
const std::array<Example, 8> examples{{
    // button     expression         explanation   rewritten         left right
    {"Command1", "(＋３)＋(＋５)", plusDropped,  "＝　＋３　＋５",  3,  5},
    {"Command2", "(＋３)＋(－５)", redCardAdded, "＝　＋３　－５",  3, -5},
    {"Command3", "(－３)＋(＋５)", plusDropped,  "＝　－３　＋５", -3,  5},
    {"Command4", "(－３)＋(－５)", redCardAdded, "＝　－３　－５", -3, -5},
    {"Command5", "(＋３)－(＋５)", minusOfPlus,  "＝　＋３　－５",  3, -5},
    {"Command6", "(＋３)－(－５)", redCardTaken, "＝　＋３　＋５",  3,  5},
    {"Command7", "(－３)－(＋５)", minusOfPlus,  "＝　－３　－５", -3, -5},
    {"Command8", "(－３)－(－５)", redCardTaken, "＝　－３　＋５", -3,  5},
}};
// clang-format on

} // namespace explanation
