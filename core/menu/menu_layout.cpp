#include "core/menu/menu_layout.h"

namespace menu {

using namespace layout;

namespace {

constexpr Font buttonFont{15.75, bold};
constexpr Font cellFont{48};

// clang-format off
constexpr ControlRow controls[] = {
    {.name = "Command1", .kind = Kind::Button, .place = {456, 24, 217, 33}, .font = buttonFont, .caption = "考え方の説明を見る"},
    {.name = "Command2", .kind = Kind::Button, .place = {456, 72, 217, 33}, .font = buttonFont, .caption = "練習問題をする"},
    {.name = "Command3", .kind = Kind::Button, .place = {456, 120, 217, 33}, .font = buttonFont, .caption = "終了する"},
    {.name = "Label1", .kind = Kind::Label, .place = {64, 32, 361, 89}, .font = {27.75, bold}, .text = 0xFF0000, .back = 0x80FFFF,
     .caption = "トランプを用いてミトランをする", .wordWrap = true},
    {.name = "Shape1", .kind = Kind::Outline, .place = {56, 24, 377, 105}, .line = 0x8080FF, .lineWidth = 5},
    {.name = "Label2", .kind = Kind::Label, .place = {0, 192, 769, 57}, .font = {20.25}, .text = 0x400040, .back = 0x80FF80,
     .caption = "　トランプの赤いカードを負の数、黒いカードを正の数とします。　　　　このプログラムは、代数和の考え方を用いて計算します。　",
     .wordWrap = true},
    {.name = "Picture3", .kind = Kind::CardPlace, .place = {96, 256, 105, 145}, .back = 0xC0FFFF, .border = Border::Sunken},
    {.name = "Picture4", .kind = Kind::CardPlace, .place = {216, 256, 105, 145}, .back = 0xC0FFFF, .border = Border::Sunken},
    {.name = "Picture5", .kind = Kind::CardPlace, .place = {336, 256, 105, 145}, .back = 0xC0FFFF, .border = Border::Sunken},
    {.name = "Picture6(0)", .kind = Kind::Panel, .place = {96, 400, 105, 65}, .font = cellFont, .text = 0x0000C0, .back = 0xC0FFFF, .spoken = "カードの和"},
    {.name = "Picture6(1)", .kind = Kind::Panel, .place = {216, 400, 105, 65}, .font = cellFont, .text = 0x0000C0, .back = 0xC0FFFF},
    {.name = "Picture6(2)", .kind = Kind::Panel, .place = {336, 400, 105, 65}, .font = cellFont, .text = 0x0000C0, .back = 0xC0FFFF},
    {.name = "Picture6(3)", .kind = Kind::Panel, .place = {464, 400, 105, 65}, .font = cellFont, .text = 0x000000, .back = 0xC0FFFF},
    {.name = "Picture6(4)", .kind = Kind::Panel, .place = {584, 400, 105, 65}, .font = cellFont, .text = 0x800080, .back = 0xC0FFFF},
    // The card store and its blank cover at (672, 272) are never visible: the card picture set
    // stands in for them.
};
// clang-format on

constexpr const char* focusOrder[] = {"Command1", "Command2", "Command3"};

} // namespace

const WindowLayout menuWindow{
    .name = "初期メニュー",
    .title = "ミトランメニュー",
    .spoken = "ミトランメニュー",
    .client = {792, 522},
    .background = 0xC0FFFF,
    .controls = controls,
    .focusOrder = focusOrder,
};

} // namespace menu
