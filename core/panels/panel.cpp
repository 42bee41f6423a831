#include "core/panels/panel.h"

#include "core/numbers/number_text.h"
#include "core/numbers/spoken_reading.h"
#include "core/panels/colours.h"

namespace panels {

Panel::Panel(const layout::ControlRow& row, layout::Font font, const TextMeasure& measure)
    : row_(row), font_(font), measure_(measure), lineHeight_(measure.lineHeight(font)),
      textColour_(row.text.rgb.value_or(colours::black)) {}

layout::Rgb Panel::background() const {
    return row_.back.rgb.value_or(layout::unsetPanelGround);
}

layout::Rect innerRectOf(const layout::ControlRow& row) {
    const int inset = row.border == layout::Border::Sunken ? layout::sunkenBorderWidth : 0;
    return {inset, inset, row.place.width - 2 * inset, row.place.height - 2 * inset};
}

layout::Rect Panel::innerRect() const {
    return innerRectOf(row_);
}

void Panel::clear() {
    const bool hadText = !lines_.empty();
    lines_.clear();
    printTop_ = 0;
    if (hadText) {
        shownChanged();
        spokenChanged();
    }
}

void Panel::setTextColour(layout::Rgb colour) {
    textColour_ = colour;
}

void Panel::printLine(std::string_view text) {
    // A line that starts below the inner area can never show (there is no scrolling): it only
    // moves the print position, so a panel printed on endlessly keeps no more than it shows.
    const layout::Rect inner = innerRect();
    if (printTop_ < inner.height) {
        const double stretch = neededStretch(measure_.inkRight(font_, text), inner.width);
        lines_.push_back({std::string(text), textColour_, printTop_, stretch});
        shownChanged();
    }
    printTop_ += lineHeight_;
    spokenChanged();
}

void Panel::printNumber(long number) {
    printLine(numbers::numberText(number) + " ");
}

void Panel::showNumber(long number) {
    clear();
    printNumber(number);
}

void Panel::printSigned(long value) {
    setTextColour(colours::forSign(value));
    printLine(numbers::signedText(value));
}

void Panel::setPicture(const cards::Card* card) {
    if (card == picture_) {
        return;
    }
    picture_ = card;
    shownChanged();
    spokenChanged();
}

std::vector<std::string> Panel::texts() const {
    std::vector<std::string> result;
    for (const PrintedLine& line : lines_) {
        result.push_back(line.text);
    }
    return result;
}

void Panel::readTogether(std::span<Panel* const> panels) {
    Panel* first = panels.front();
    for (Panel* other : panels.subspan(1)) {
        other->speaker_ = first;
        first->readAlso_.push_back(other);
    }
}

std::string Panel::shownText() const {
    if (picture_) {
        return picture_->spokenName();
    }
    // A line is heard where at least half of it shows: a line printed at the bottom edge, cut
    // off there, is not.
    std::string joined;
    for (const PrintedLine& line : lines_) {
        if (line.top + lineHeight_ / 2 < innerRect().height) {
            joined += line.text + " ";
        }
    }
    return simplified(joined);
}

std::string Panel::shownTogether() const {
    std::string shown = shownText();
    for (const Panel* other : readAlso_) {
        if (const std::string part = other->shownText(); !part.empty()) {
            shown += (shown.empty() ? "" : " ") + part;
        }
    }
    return shown;
}

bool Panel::showsNothing() const {
    return shownTogether().empty();
}

std::string Panel::spokenText() const {
    std::string spoken;
    auto add = [&spoken](const std::string& part) {
        if (!part.empty()) {
            spoken += (spoken.empty() ? "" : " ") + part;
        }
    };
    // Signs and brackets in words: no punctuation setting of a screen reader drops them.
    add(row_.spoken);
    add(numbers::spokenReading(shownTogether(), row_.expression ? numbers::Reading::Expression
                                                                : numbers::Reading::Numbers));
    return spoken;
}

void Panel::shownChanged() {
    if (observer_) {
        observer_->shownChanged();
    }
}

void Panel::spokenChanged() {
    Panel& speaker = speaker_ ? *speaker_ : *this;
    ++speaker.spokenRevision_;
    if (speaker.observer_) {
        speaker.observer_->spokenChanged();
    }
}

std::string simplified(std::string_view text) {
    static constexpr std::string_view ideographicSpace = "\u3000";
    std::string result;
    bool blankPending = false;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, ideographicSpace.size()) == ideographicSpace) {
            blankPending = true;
            at += ideographicSpace.size();
        } else if (text[at] == ' ' || text[at] == '\t' || text[at] == '\n') {
            blankPending = true;
            ++at;
        } else {
            if (blankPending && !result.empty()) {
                result += ' ';
            }
            blankPending = false;
            result += text[at++];
        }
    }
    return result;
}

} // namespace panels
