#include "web/bridge/reply_json.h"

#include "core/session/stage.h"
#include "web/bridge/json_writer.h"
#include "web/bridge/layout_json.h"

#include <iterator>

namespace web {

namespace {

void writePanel(JsonWriter& json, const panels::Panel& panel) {
    json.key("lines").beginArray();
    for (const panels::PrintedLine& line : panel.lines()) {
        json.beginObject();
        json.key("text").value(line.text);
        json.key("colour").value(cssColour(line.colour));
        json.key("top").value(line.top);
        json.key("stretch").value(panels::drawnStretch(line.stretch));
        json.endObject();
    }
    json.endArray();
    json.key("card");
    if (const cards::Card* card = panel.picture()) {
        json.value(card->faceName());
    } else {
        json.null();
    }
    json.key("spoken").value(panel.spokenText());
    json.key("readByAnother").value(panel.isReadByAnother());
}

void writeEffect(JsonWriter& json, const session::Effect& effect, const session::Session& session) {
    using Kind = session::Effect::Kind;
    json.beginObject();
    // By the kinds' order in effect.h.
    static constexpr const char* names[] = {"end",  "stopTimer",  "close",       "draw", "announce",
                                            "open", "startTimer", "showPressed", "focus"};
    static_assert(std::size(names) == static_cast<std::size_t>(Kind::Focus) + 1);
    json.key("do").value(names[static_cast<int>(effect.kind)]);
    if (effect.window) {
        json.key("window").value(effect.window->name);
    }
    switch (effect.kind) {
    case Kind::Draw:
        json.key("panel").value(effect.control);
        if (const panels::PanelSet* set = session.panelsOf(effect.window->name)) {
            if (const panels::Panel* panel = set->find(effect.control)) {
                writePanel(json, *panel);
            }
        }
        break;
    case Kind::Announce:
        json.key("text").value(effect.text);
        break;
    case Kind::Open:
        json.key("x").value(effect.x);
        json.key("y").value(effect.y);
        json.key("modal").value(effect.modal);
        break;
    case Kind::StartTimer:
        json.key("ms").value(effect.ms);
        break;
    case Kind::ShowPressed:
        json.key("button").value(effect.control);
        json.key("ms").value(effect.ms);
        break;
    case Kind::Focus:
        json.key("button").value(effect.control);
        json.key("mark").value(effect.focusMark);
        break;
    case Kind::End:
    case Kind::StopTimer:
    case Kind::Close:
        break;
    }
    json.endObject();
}

} // namespace

std::string replyJson(const session::Reply& reply, const session::Session& session,
                      bool withStage) {
    JsonWriter json;
    json.beginObject();
    if (withStage) {
        json.key("stage").beginArray();
        json.value(session::stageSize.width).value(session::stageSize.height);
        json.endArray();
    }
    json.key("taken").value(reply.keyTaken);
    json.key("effects").beginArray();
    for (const session::Effect& effect : reply.effects) {
        writeEffect(json, effect, session);
    }
    json.endArray();
    json.endObject();
    return json.text();
}

} // namespace web
