#pragma once

#include "core/cards/card.h"
#include "core/layout/control_table.h"
#include "core/panels/text_measure.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace panels {

// One line as printed: its text, its colour, where it starts below the inner top and the
// horizontal scale that fits it in the inner width.
struct PrintedLine {
    std::string text;
    layout::Rgb colour;
    int top;
    double stretch;
    friend bool operator==(const PrintedLine&, const PrintedLine&) = default;
};

// What a face does when a panel changes: draw it anew, and tell a screen reader.
class PanelObserver {
  public:
    virtual ~PanelObserver() = default;
    // What the panel shows may have changed.
    virtual void shownChanged() = 0;
    // What a screen reader hears of the panel has changed; raised on the panel that speaks it.
    virtual void spokenChanged() = 0;
};

// A rectangle that is cleared, printed on line by line in a settable colour, and given a card. It
// keeps what it shows, so a face can draw it again at any time and a screen reader can read it.
class Panel {
  public:
    Panel(const layout::ControlRow& row, layout::Font font, const TextMeasure& measure);
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    // Erases the printed text (never the card) and returns to the inner top-left.
    void clear();
    void setTextColour(layout::Rgb colour);
    // Prints at the print position, cut at the edges, then moves one line down.
    void printLine(std::string_view text);
    // The number text followed by one blank.
    void printNumber(long number);
    // Clears the panel, then prints the number as printNumber does.
    void showNumber(long number);
    // The signed text ("+ 3", "-3"), black for zero and positives and light red for negatives.
    void printSigned(long value);
    // nullptr shows no card.
    void setPicture(const cards::Card* card);

    const layout::ControlRow& row() const { return row_; }
    const layout::Font& font() const { return font_; }
    const std::vector<PrintedLine>& lines() const { return lines_; }
    std::vector<std::string> texts() const;
    const cards::Card* picture() const { return picture_; }
    layout::Rgb textColour() const { return textColour_; }
    layout::Rgb background() const;
    int printTop() const { return printTop_; }
    int lineHeight() const { return lineHeight_; }
    // The area inside the border, from the panel's top-left.
    layout::Rect innerRect() const;

    // What a screen reader calls the panel: its label, then what it shows; a card place names its
    // card. Panels read together speak as one through the first of them.
    std::string spokenText() const;
    static void readTogether(std::span<Panel* const> panels);
    bool isReadByAnother() const { return speaker_ != nullptr; }
    // Counts the changes to what the panel says, clears and reprints of the same text included.
    unsigned long spokenRevision() const { return spokenRevision_; }
    // Nothing shows to be read: no text and no card, here or in the panels read with it.
    bool showsNothing() const;
    bool isCardPlace() const { return row_.kind == layout::Kind::CardPlace; }

    void setObserver(PanelObserver* observer) { observer_ = observer; }

  private:
    std::string shownText() const;
    // What this panel and the panels read with it show, in one text.
    std::string shownTogether() const;
    void shownChanged();
    void spokenChanged();

    const layout::ControlRow& row_;
    const layout::Font font_;
    const TextMeasure& measure_;
    const int lineHeight_;
    layout::Rgb textColour_;
    std::vector<PrintedLine> lines_;
    int printTop_ = 0;
    const cards::Card* picture_ = nullptr;
    Panel* speaker_ = nullptr;           // the panel that reads this one, if any
    std::vector<const Panel*> readAlso_; // the panels this one reads after its own text
    PanelObserver* observer_ = nullptr;
    unsigned long spokenRevision_ = 0;
};

// The area inside a panel's border, from its top-left.
layout::Rect innerRectOf(const layout::ControlRow& row);

// Runs of blanks, ideographic ones too, as one blank, and none at either end: text as a screen
// reader should hear it.
std::string simplified(std::string_view text);

} // namespace panels
