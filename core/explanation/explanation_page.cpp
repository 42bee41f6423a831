#include "core/explanation/explanation_page.h"

#include "core/explanation/explanation_layout.h"

namespace explanation {

ExplanationPage::ExplanationPage(const panels::TextMeasure& measure)
    : panels_(explanationWindow, measure), expression_(panels_["Picture1"]),
      explanation_(panels_["Picture2"]), rewritten_(panels_["Picture3"]),
      leftCard_(panels_["Picture4"]), rightCard_(panels_["Picture5"]) {
    for (const Example& example : examples) {
        buttons_.on(example.button, [this, &example] { showExample(example); });
    }
    buttons_.on("Command9" /* back to the menu */, [] { return host::closeWindow; });
}

void ExplanationPage::showExample(const Example& example) {
    expression_.clear();
    explanation_.clear();
    rewritten_.clear();
    leftCard_.setPicture(nullptr);
    rightCard_.setPicture(nullptr);
    expression_.printLine(example.expression);
    explanation_.printLine("＜説明＞");
    for (const char* line : example.explanationLines) {
        explanation_.printLine(line);
    }
    rewritten_.printLine(example.rewritten);
    leftCard_.setPicture(&cards::card(example.leftCard));
    rightCard_.setPicture(&cards::card(example.rightCard));
}

} // namespace explanation
