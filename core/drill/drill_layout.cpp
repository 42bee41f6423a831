#include "core/drill/drill_layout.h"

namespace drill {

using namespace layout;

namespace {

constexpr Font buttonFont{15.75, bold};
constexpr Font keyFont{20.25};
constexpr Font sideButtonFont{14.25, bold};

// clang-format off
constexpr ControlRow controls[] = {
    {.name = "Shape2", .kind = Kind::FilledRect, .place = {208, 0, 521, 49}, .back = 0xC0FFC0, .lineWidth = 1},
    {.name = "Command18", .kind = Kind::Button, .place = {216, 8, 177, 33}, .font = buttonFont, .caption = "基本問題スタート"},
    {.name = "Command1", .kind = Kind::Button, .place = {408, 8, 185, 33}, .font = buttonFont, .caption = "標準問題スタート"},
    {.name = "Command3", .kind = Kind::Button, .place = {608, 8, 105, 33}, .font = buttonFont, .caption = "終了"},
    {.name = "Label2", .kind = Kind::Label, .place = {16, 48, 65, 33}, .font = {21.75}, .text = 0x0000C0, .back = 0xFFFFC0, .caption = "問題", .captionOf = "Picture6"},
    {.name = "Picture6", .kind = Kind::Panel, .place = {88, 48, 57, 33}, .font = {21.75}, .text = 0x0000C0, .back = 0xFFFFC0, .spoken = "問題", .announced = true},
    {.name = "Picture2(0)", .kind = Kind::Panel, .place = {48, 88, 121, 57}, .font = {36}, .text = 0x000040, .back = 0xFFFFFF, .spoken = "問題の式", .announced = true, .expression = true},
    {.name = "Picture2(1)", .kind = Kind::Panel, .place = {168, 88, 121, 57}, .font = {36}, .text = 0x000040, .back = 0xFFFFFF},
    {.name = "Picture2(2)", .kind = Kind::Panel, .place = {288, 88, 121, 57}, .font = {36}, .text = 0x000040, .back = 0xFFFFFF},
    {.name = "Picture2(3)", .kind = Kind::Panel, .place = {408, 88, 121, 57}, .font = {36}, .text = 0x000040, .back = 0xFFFFFF},
    {.name = "Picture2(4)", .kind = Kind::Panel, .place = {528, 88, 121, 57}, .font = {36}, .text = 0x000040, .back = 0xFFFFFF},
    {.name = "Label1", .kind = Kind::Label, .place = {16, 160, 81, 25}, .font = {15.75}, .text = 0x800080, .back = 0xFFFFC0, .caption = "解答欄", .captionOf = "Picture4"},
    {.name = "Picture4", .kind = Kind::Panel, .place = {8, 192, 121, 57}, .font = {36}, .text = 0x000080, .back = 0xFFFFFF, .border = Border::Sunken, .spoken = "解答欄", .announced = true},
    {.name = "Label5", .kind = Kind::Label, .place = {144, 160, 113, 25}, .font = {15.75}, .text = 0x800080, .back = 0xFFFFC0, .caption = "答えを判定", .captionOf = "Picture5"},
    {.name = "Picture5", .kind = Kind::Panel, .place = {144, 192, 257, 57}, .font = {18}, .text = 0x004000, .back = 0xFFFFC0, .border = Border::Sunken, .spoken = "答えを判定", .announced = true},
    {.name = "Label4", .kind = Kind::Label, .place = {504, 168, 113, 25}, .font = {20.25}, .text = 0xC000C0, .back = 0xFFFFC0, .caption = "経過時間", .captionOf = "Picture7"},
    {.name = "Picture7", .kind = Kind::Panel, .place = {616, 168, 129, 33}, .font = {18}, .text = 0x008080, .back = 0xFFFFFF, .border = Border::Sunken, .spoken = "経過時間"},
    {.name = "Label3", .kind = Kind::Label, .place = {528, 224, 81, 25}, .font = {20.25}, .text = 0xC000C0, .back = 0xFFFFC0, .caption = "正答数", .captionOf = "Picture8"},
    // No font of its own: the count prints in the window's 24 pt.
    {.name = "Picture8", .kind = Kind::Panel, .place = {616, 216, 113, 41}, .text = 0x008080, .back = 0xFFFFFF, .border = Border::Sunken, .spoken = "正答数", .announced = true},
    {.name = "Shape1", .kind = Kind::FilledRect, .place = {8, 256, 305, 241}, .back = 0xC0C0FF, .line = 0x8080FF, .lineWidth = 3},
    {.name = "Command5", .kind = Kind::Button, .place = {16, 272, 41, 41}, .font = keyFont, .caption = "＋"},
    {.name = "Command6", .kind = Kind::Button, .place = {72, 272, 41, 41}, .font = keyFont, .caption = "－"},
    {.name = "Command7", .kind = Kind::Button, .place = {128, 272, 41, 41}, .font = keyFont, .caption = "１"},
    {.name = "Command8", .kind = Kind::Button, .place = {16, 328, 41, 41}, .font = keyFont, .caption = "2"},
    {.name = "Command9", .kind = Kind::Button, .place = {72, 328, 41, 41}, .font = keyFont, .caption = "3"},
    {.name = "Command10", .kind = Kind::Button, .place = {128, 328, 41, 41}, .font = keyFont, .caption = "4"},
    {.name = "Command11", .kind = Kind::Button, .place = {16, 384, 41, 41}, .font = keyFont, .caption = "5"},
    {.name = "Command12", .kind = Kind::Button, .place = {72, 384, 41, 41}, .font = keyFont, .caption = "6"},
    {.name = "Command13", .kind = Kind::Button, .place = {128, 384, 41, 41}, .font = keyFont, .caption = "7"},
    {.name = "Command14", .kind = Kind::Button, .place = {16, 440, 41, 41}, .font = keyFont, .caption = "8"},
    {.name = "Command15", .kind = Kind::Button, .place = {72, 440, 41, 41}, .font = keyFont, .caption = "9"},
    {.name = "Command16", .kind = Kind::Button, .place = {128, 440, 41, 41}, .font = keyFont, .caption = "0"},
    {.name = "Command17", .kind = Kind::Button, .place = {184, 272, 121, 41}, .font = sideButtonFont, .caption = "CLS（訂正）"},
    {.name = "Command4", .kind = Kind::Button, .place = {184, 328, 121, 41}, .font = sideButtonFont, .caption = "答え合わせ"},
    {.name = "Command2", .kind = Kind::Button, .place = {184, 392, 121, 49}, .font = sideButtonFont, .caption = "次の問題を表示する"},
    {.name = "Command19", .kind = Kind::Button, .place = {376, 272, 129, 33}, .font = {18, bold}, .caption = "ヒント"},
    {.name = "Frame1", .kind = Kind::GroupBox, .place = {368, 304, 385, 185}, .back = 0xFFFFC0},
    {.name = "Picture9", .kind = Kind::Panel, .place = {16, 56, 73, 41}, .font = {27.75}, .back = 0xFFFFC0, .parent = "Frame1", .spoken = "ヒント", .announced = true},
    {.name = "Picture10", .kind = Kind::Panel, .place = {88, 56, 73, 41}, .font = {27.75}, .back = 0xFFFFC0, .parent = "Frame1"},
    {.name = "Picture11", .kind = Kind::Panel, .place = {160, 56, 73, 41}, .font = {27.75}, .back = 0xFFFFC0, .parent = "Frame1"},
    {.name = "Picture12", .kind = Kind::Panel, .place = {232, 56, 73, 41}, .font = {27.75}, .back = 0xFFFFC0, .parent = "Frame1"},
    {.name = "Picture13", .kind = Kind::Panel, .place = {304, 56, 73, 41}, .font = {27.75}, .back = 0xFFFFC0, .parent = "Frame1"},
    {.name = "Picture14", .kind = Kind::Panel, .place = {32, 136, 321, 25}, .font = {15.75}, .text = 0xFF00FF, .back = 0xFFFFC0, .parent = "Frame1", .announced = true},
};
// clang-format on
constexpr const char* focusOrder[] = {
    "Command2",  "Command3",  "Command18", "Command1",  "Command4",  "Command5",  "Command6",
    "Command7",  "Command8",  "Command9",  "Command10", "Command11", "Command12", "Command13",
    "Command14", "Command15", "Command16", "Command17", "Command19",
};

} // namespace

const WindowLayout drillWindow{
    .name = "Form1",
    .title = "Form1",
    .spoken = "練習問題",
    .client = {760, 506},
    .background = 0xFFFFC0,
    .font = {24},
    .controls = controls,
    .focusOrder = focusOrder,
};

const std::array<KeypadKey, 12> keypad{{
    {"Command5", "+"},
    {"Command6", "-"},
    {"Command7", "1"},
    {"Command8", "2"},
    {"Command9", "3"},
    {"Command10", "4"},
    {"Command11", "5"},
    {"Command12", "6"},
    {"Command13", "7"},
    {"Command14", "8"},
    {"Command15", "9"},
    {"Command16", "0"},
}};

} // namespace drill
