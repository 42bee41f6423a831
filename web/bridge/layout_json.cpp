#include "web/bridge/layout_json.h"

#include "core/cards/card.h"
#include "core/drill/drill_layout.h"
#include "core/drill/keyboard.h"
#include "core/numbers/spoken_reading.h"
#include "core/panels/caption_lines.h"
#include "core/panels/panel.h"
#include "core/session/stage.h"
#include "core/text/utf8.h"
#include "web/bridge/json_writer.h"

#include <algorithm>
#include <string_view>

namespace web {

namespace {

const char* kindName(layout::Kind kind) {
    switch (kind) {
    case layout::Kind::Label:
        return "label";
    case layout::Kind::Button:
        return "button";
    case layout::Kind::Panel:
        return "panel";
    case layout::Kind::CardPlace:
        return "cardPlace";
    case layout::Kind::Outline:
        return "outline";
    case layout::Kind::FilledRect:
        return "filledRect";
    case layout::Kind::GroupBox:
        return "groupBox";
    }
    return "";
}

void colour(JsonWriter& json, const char* name, const layout::Colour& colour) {
    json.key(name);
    if (!colour.rgb) {
        json.null();
        return;
    }
    json.value(cssColour(*colour.rgb));
}

void font(JsonWriter& json, const layout::Font& font) {
    json.key("font").beginObject();
    json.key("pixels").value(font.pixels());
    json.key("bold").value(font.bold);
    json.endObject();
}

void place(JsonWriter& json, const layout::Rect& rect) {
    json.key("place").beginArray();
    json.value(rect.x).value(rect.y).value(rect.width).value(rect.height);
    json.endArray();
}

struct Spoken {
    std::string name;
    std::string hint;
};

// Orca in a browser speaks a button's description in place of a name of one character (taken for
// an icon's), so the keypad's digits would be heard as their hints alone: such a button carries
// its hint in its name, after the caption.
Spoken spokenButton(const layout::ControlRow& row, std::string hint) {
    std::string name = numbers::spokenCaption(row.caption);
    if (utf8::count(name) == 1 && !hint.empty()) {
        return {name + " " + hint, ""};
    }
    return {name, hint};
}

} // namespace

std::string cssColour(layout::Rgb rgb) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) {
        text += hex[(rgb >> shift) & 0xF];
    }
    return text;
}

std::string layoutJson(const layout::WindowLayout& window, const panels::TextMeasure& measure) {
    JsonWriter json;
    json.beginObject();
    json.key("name").value(window.name);
    // A window with keys of its own is, to screen readers, a toolbar of keys.
    const session::WindowPlace* onStage = session::placeOf(window.name);
    const bool hasKeys = onStage && onStage->takesKeys;
    json.key("keys").value(hasKeys);
    json.key("title").value(window.title);
    json.key("titleBar").beginObject();
    json.key("height").value(session::pageTitleBar.height);
    json.key("closeCaption").value(session::pageTitleBar.closeCaption);
    json.key("closeSpoken").value(session::pageTitleBar.closeSpoken);
    json.endObject();
    json.key("spoken").value(window.spoken);
    json.key("client").beginArray().value(window.client.width).value(window.client.height);
    json.endArray();
    colour(json, "background", window.background);
    font(json, window.font);
    json.key("cardSize").beginArray().value(cards::Card::width).value(cards::Card::height);
    json.endArray();
    // Every card's face, by the name of its file in cards/.
    json.key("cardPictures").beginArray();
    for (int value = cards::Card::lowest; value <= cards::Card::highest; ++value) {
        json.value(cards::card(value).pictureName());
    }
    json.endArray();
    json.key("controls").beginArray();
    for (const layout::ControlRow& row : window.controls) {
        json.beginObject();
        json.key("name").value(row.name);
        json.key("kind").value(kindName(row.kind));
        place(json, row.place);
        font(json, layout::fontOf(window, row));
        colour(json, "text", row.text);
        const bool isPanel = row.kind == layout::Kind::Panel || row.kind == layout::Kind::CardPlace;
        colour(json, "back",
               isPanel ? layout::Colour(row.back.rgb.value_or(layout::unsetPanelGround))
                       : row.back);
        json.key("sunken").value(row.border == layout::Border::Sunken);
        json.key("caption").value(row.caption);
        json.key("spokenCaption").value(numbers::spokenCaption(row.caption));
        json.key("captionLines").beginArray();
        for (const std::string& line :
             panels::captionLines(row, layout::fontOf(window, row), measure)) {
            json.value(line);
        }
        json.endArray();
        // The scale its lines are drawn at: the desktop fits its captions by the same rule.
        json.key("captionStretch")
            .value(panels::drawnStretch(
                panels::captionStretch(row, layout::fontOf(window, row), measure)));
        // Where a panel prints and shows its card: inside its border.
        const layout::Rect inner = panels::innerRectOf(row);
        json.key("inner").beginArray().value(inner.width).value(inner.height).endArray();
        colour(json, "line", row.line.rgb.value_or(layout::unsetLineColour));
        json.key("lineWidth").value(row.lineWidth);
        json.key("parent");
        row.parent ? json.value(row.parent) : json.null();
        json.key("wordWrap").value(row.wordWrap);
        json.key("spoken").value(row.spoken);
        json.key("announced").value(row.announced);
        json.key("captionOf");
        row.captionOf ? json.value(row.captionOf) : json.null();
        json.key("keyboardHint").value(hasKeys ? drill::keyboardHint(row.name) : std::string());
        const Spoken spoken = spokenButton(row, hasKeys ? drill::spokenKeyboardHint(row.name) : "");
        json.key("spokenName").value(spoken.name);
        json.key("spokenHint").value(spoken.hint);
        json.endObject();
    }
    json.endArray();
    json.key("focusOrder").beginArray();
    for (const char* name : window.focusOrder) {
        json.value(name);
    }
    json.endArray();
    json.endObject();
    return json.text();
}

} // namespace web
