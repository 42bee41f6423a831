#include "explanation_page.h"

#include "card_pictures.h"
#include "examples.h"
#include "layout_table.h"

#include <QPushButton>

namespace explanation {

using namespace display;

namespace {

constexpr WindowLayout page{"計算説明ページ", {792, 537}, 0xFFFFC0};

// The example buttons take their captions from the example table.
// clang-format off
constexpr ControlRow controls[] = {
    {.name = "Shape1", .kind = Kind::FilledRect, .place = {32, 64, 697, 105}, .back = 0xC0FFC0, .line = 0xFFFFFF, .lineWidth = 2},
    {.name = "Command1", .kind = Kind::Button, .place = {48, 80, 161, 33}, .font = {11.25, bold}},
    {.name = "Command2", .kind = Kind::Button, .place = {216, 80, 161, 33}, .font = {11.25, bold}},
    {.name = "Command3", .kind = Kind::Button, .place = {384, 80, 161, 33}, .font = {11.25, bold}},
    {.name = "Command4", .kind = Kind::Button, .place = {552, 80, 161, 33}, .font = {11.25, bold}},
    {.name = "Command5", .kind = Kind::Button, .place = {48, 120, 161, 33}, .font = {11.25, bold}},
    {.name = "Command6", .kind = Kind::Button, .place = {216, 120, 161, 33}, .font = {11.25, bold}},
    {.name = "Command7", .kind = Kind::Button, .place = {384, 120, 161, 33}, .font = {11.25, bold}},
    {.name = "Command8", .kind = Kind::Button, .place = {552, 120, 161, 33}, .font = {11.25, bold}},
    {.name = "Command9", .kind = Kind::Button, .place = {504, 16, 201, 33}, .font = {12, bold}, .caption = "メニューページに戻る"},
    {.name = "Label1", .kind = Kind::Label, .place = {16, 16, 473, 41}, .font = {21.75}, .text = 0x0000FF, .back = 0xFFFFC0, .caption = "下ボタンをクリックして説明をみましょう"},
    {.name = "Picture1", .kind = Kind::Panel, .place = {48, 176, 305, 81}, .font = {36}, .text = 0x008000, .back = 0xFFFFC0},
    {.name = "Picture2", .kind = Kind::Panel, .place = {352, 176, 425, 153}, .font = {18}, .text = 0xFF0000, .back = 0xFFFFC0},
    {.name = "Picture3", .kind = Kind::Panel, .place = {40, 264, 305, 65}, .font = {36, bold}, .text = 0x000080, .back = 0xFFFFC0},
    {.name = "Picture4", .kind = Kind::Panel, .place = {80, 336, 105, 145}, .back = 0xFFFFC0, .border = Border::Sunken},
    {.name = "Picture5", .kind = Kind::Panel, .place = {208, 336, 105, 145}, .back = 0xFFFFC0, .border = Border::Sunken},
    // The card store and its blank cover at (640, 360) are never visible: the card picture set
    // stands in for them.
};
// clang-format on

} // namespace

ExplanationPage::ExplanationPage(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("説明ページ"));
    applyWindowLayout(*this, page);
    buildLayout(*this, controls);
    setFocusOrder(*this, {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
                          "Command7", "Command8", "Command9"});

    for (const Example& example : examples) {
        auto& button = control<QPushButton>(*this, example.button);
        button.setText(QString::fromUtf8(example.caption));
        connect(&button, &QPushButton::clicked, this, [this, &example] { showExample(example); });
    }
    connect(&control<QPushButton>(*this, "Command9"), &QPushButton::clicked, this, &QDialog::close);
}

void ExplanationPage::showExample(const Example& example) {
    PicturePanel& expression = panel(*this, "Picture1");
    PicturePanel& explanation = panel(*this, "Picture2");
    PicturePanel& rewritten = panel(*this, "Picture3");
    PicturePanel& leftCard = panel(*this, "Picture4");
    PicturePanel& rightCard = panel(*this, "Picture5");

    expression.clear();
    explanation.clear();
    rewritten.clear();
    leftCard.setPicture(nullptr);
    rightCard.setPicture(nullptr);
    expression.printLine(QString::fromUtf8(example.expression));
    explanation.printLine(QStringLiteral("＜説明＞"));
    for (const char* line : example.explanationLines) {
        explanation.printLine(QString::fromUtf8(line));
    }
    rewritten.printLine(QString::fromUtf8(example.rewritten));
    leftCard.setPicture(&card(example.leftCard));
    rightCard.setPicture(&card(example.rightCard));
}

} // namespace explanation
