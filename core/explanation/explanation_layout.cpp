#include "core/explanation/explanation_layout.h"

namespace explanation {

using namespace layout;

namespace {

constexpr Font exampleFont{11.25, bold};

// clang-format off
constexpr ControlRow controls[] = {
    {.name = "Shape1", .kind = Kind::FilledRect, .place = {32, 64, 697, 105}, .back = 0xC0FFC0, .line = 0xFFFFFF, .lineWidth = 2},
    {.name = "Command1", .kind = Kind::Button, .place = {48, 80, 161, 33}, .font = exampleFont, .caption = "（正の数）＋（正の数）"},
    {.name = "Command2", .kind = Kind::Button, .place = {216, 80, 161, 33}, .font = exampleFont, .caption = "（正の数）＋（負の数）"},
    {.name = "Command3", .kind = Kind::Button, .place = {384, 80, 161, 33}, .font = exampleFont, .caption = "（負の数）＋（正の数）"},
    {.name = "Command4", .kind = Kind::Button, .place = {552, 80, 161, 33}, .font = exampleFont, .caption = "（負の数）＋（負の数）"},
    {.name = "Command5", .kind = Kind::Button, .place = {48, 120, 161, 33}, .font = exampleFont, .caption = "（正の数）－（正の数）"},
    {.name = "Command6", .kind = Kind::Button, .place = {216, 120, 161, 33}, .font = exampleFont, .caption = "（正の数）－（負の数）"},
    // "ー", the long-vowel mark, where the others have the minus "－".
    {.name = "Command7", .kind = Kind::Button, .place = {384, 120, 161, 33}, .font = exampleFont, .caption = "（負の数）ー（正の数）"},
    {.name = "Command8", .kind = Kind::Button, .place = {552, 120, 161, 33}, .font = exampleFont, .caption = "（負の数）－（負の数）"},
    {.name = "Command9", .kind = Kind::Button, .place = {504, 16, 201, 33}, .font = {12, bold}, .caption = "メニューページに戻る"},
    {.name = "Label1", .kind = Kind::Label, .place = {16, 16, 473, 41}, .font = {21.75}, .text = 0x0000FF, .back = 0xFFFFC0, .caption = "下ボタンをクリックして説明をみましょう"},
    {.name = "Picture1", .kind = Kind::Panel, .place = {48, 176, 305, 81}, .font = {36}, .text = 0x008000, .back = 0xFFFFC0, .spoken = "式", .announced = true, .expression = true},
    {.name = "Picture2", .kind = Kind::Panel, .place = {352, 176, 425, 153}, .font = {18}, .text = 0xFF0000, .back = 0xFFFFC0, .announced = true},
    {.name = "Picture3", .kind = Kind::Panel, .place = {40, 264, 305, 65}, .font = {36, bold}, .text = 0x000080, .back = 0xFFFFC0, .spoken = "書き直した式", .announced = true},
    {.name = "Picture4", .kind = Kind::CardPlace, .place = {80, 336, 105, 145}, .back = 0xFFFFC0, .border = Border::Sunken},
    {.name = "Picture5", .kind = Kind::CardPlace, .place = {208, 336, 105, 145}, .back = 0xFFFFC0, .border = Border::Sunken},
    // The card store and its blank cover at (640, 360) are never visible: the card picture set
    // stands in for them.
};
// clang-format on

constexpr const char* focusOrder[] = {"Command1", "Command2", "Command3", "Command4", "Command5",
                                      "Command6", "Command7", "Command8", "Command9"};

} // namespace

const WindowLayout explanationWindow{
    .name = "説明ページ",
    .title = "計算説明ページ",
    .spoken = "計算説明ページ",
    .client = {792, 537},
    .background = 0xFFFFC0,
    .controls = controls,
    .focusOrder = focusOrder,
};

} // namespace explanation
