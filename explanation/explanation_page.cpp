/*
 * Builds a page from a layout table and lets eight buttons each show one worked example. The
 * constructor ties every entry of the examples table to the button it names; a click hands that
 * entry to showExample, which empties the text panels and card places and fills them again. The
 * widgets are found by name, so the layout has to be built before controls_ is initialised. No
 * record is kept of which example is showing.
 */
#include "explanation/explanation_page.h"

#include "display/card_pictures.h"
#include "display/layout_table.h"
#include "explanation/examples.h"

#include <QPushButton>

namespace explanation {

using namespace display;

namespace {

// The background is the same colour as the text panels, so the panels do not stand out while they
// are empty.
constexpr WindowLayout pageLayout{"計算説明ページ", {792, 537}, 0xFFFFC0};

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
    {.name = "Picture1", .kind = Kind::Panel, .place = {48, 176, 305, 81}, .font = {36}, .text = 0x008000, .back = 0xFFFFC0, .spoken = "式"},
    {.name = "Picture2", .kind = Kind::Panel, .place = {352, 176, 425, 153}, .font = {18}, .text = 0xFF0000, .back = 0xFFFFC0},
    {.name = "Picture3", .kind = Kind::Panel, .place = {40, 264, 305, 65}, .font = {36, bold}, .text = 0x000080, .back = 0xFFFFC0, .spoken = "書き直した式"},
    {.name = "Picture4", .kind = Kind::CardPlace, .place = {80, 336, 105, 145}, .back = 0xFFFFC0, .border = Border::Sunken},
    {.name = "Picture5", .kind = Kind::CardPlace, .place = {208, 336, 105, 145}, .back = 0xFFFFC0, .border = Border::Sunken},
    // The card store and its blank cover at (640, 360) are never visible: the card picture set
    // stands in for them.
};
// clang-format on

} // namespace

// These names must match rows of the table above; a renamed row has to be changed here too.
ExplanationPage::Controls::Controls(const QWidget& page)
    : back(button(page, "Command9")), expression(panel(page, "Picture1")),
      explanation(panel(page, "Picture2")), rewritten(panel(page, "Picture3")),
      leftCard(panel(page, "Picture4")), rightCard(panel(page, "Picture5")) {}

namespace {
// The page with its layout built on it, ready for its controls to be found by role.
const QWidget& laidOut(QDialog& page) {
    // Returns the page so that building the layout and finding the controls fit into one
    // initialiser.
    page.setObjectName(QStringLiteral("説明ページ"));
    applyWindowLayout(page, pageLayout);
    buildLayout(page, controls);
    return page;
}
} // namespace

ExplanationPage::ExplanationPage(QWidget* parent) : QDialog(parent), controls_(laidOut(*this)) {
    // The way back comes last for the Tab key, although it stands above the examples on the page.
    setFocusOrder(*this, {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
                          "Command7", "Command8", "Command9"});

    for (const Example& example : examples) {
        auto& exampleButton = button(*this, example.button);
        exampleButton.setText(QString::fromUtf8(example.caption));
        // Capturing a reference is sound because it refers to the element of the examples array,
        // which lasts as long as the program, and not to the loop variable.
        onClick(exampleButton, this, [this, &example] { showExample(example); });
    }
    onClick(controls_.back, this, [this] { close(); });
}

void ExplanationPage::showExample(const Example& example) {
    // printLine adds below what is already there, so without clearing, a second example would
    // appear under the first.
    controls_.expression.clear();
    controls_.explanation.clear();
    controls_.rewritten.clear();
    controls_.leftCard.setPicture(nullptr);
    controls_.rightCard.setPicture(nullptr);
    controls_.expression.printLine(QString::fromUtf8(example.expression));
    controls_.explanation.printLine(QStringLiteral("＜説明＞"));
    // The number of lines is free: an example with three fills four with the heading, and one with
    // none shows the heading alone.
    for (const char* line : example.explanationLines) {
        controls_.explanation.printLine(QString::fromUtf8(line));
    }
    controls_.rewritten.printLine(QString::fromUtf8(example.rewritten));
    // Taking the address requires card() to return a reference to an existing picture; a picture
    // returned by value would not compile here.
    controls_.leftCard.setPicture(&card(example.leftCard));
    controls_.rightCard.setPicture(&card(example.rightCard));
}

} // namespace explanation
