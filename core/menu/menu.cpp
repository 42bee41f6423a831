/*
 * Wires the start-up window: it looks up panels by their layout names, hands them to the
 * demonstration, and registers a handler for each of three buttons. The handlers only return
 * requests; nothing opens or ends here.
 */
#include "core/menu/menu.h"

#include "core/drill/drill_layout.h"
#include "core/explanation/explanation_layout.h"
#include "core/menu/menu_layout.h"

namespace menu {

namespace {

CardSumDemo::CardPlaces cardPlaces(panels::PanelSet& set) {
    return {&set["Picture3"], &set["Picture4"], &set["Picture5"]};
}

// Three values, "＝", the sum.
CardSumDemo::NumberCells numberCells(panels::PanelSet& set) {
    // The demonstration's tick relies on this order: index 3 takes the equals sign, index 4 the
    // sum.
    return {&set["Picture6(0)"], &set["Picture6(1)"], &set["Picture6(2)"], &set["Picture6(3)"],
            &set["Picture6(4)"]};
}

} // namespace

// panels_ is declared before demo_ and so is built first; the demonstration is given pointers into
// it.
Menu::Menu(outside::RandomSource& random, const panels::TextMeasure& measure)
    : panels_(menuWindow, measure), demo_(random, cardPlaces(panels_), numberCells(panels_)) {
    panels::Panel::readTogether(numberCells(panels_)); // "-5 + 0 + 4 ＝ -1" as one
    buttons_.on("Command1" /* open the explanation page */,
                [] { return host::openWindow(explanation::explanationWindow.name); });
    buttons_.on("Command2" /* open the drill */,
                [] { return host::openWindow(drill::drillWindow.name); });
    buttons_.on("Command3" /* end the program */, [] { return host::endProgram; });
}

} // namespace menu
