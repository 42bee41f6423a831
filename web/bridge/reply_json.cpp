#include "web/bridge/reply_json.h"

#include "core/record/result_code.h"
#include "core/session/stage.h"
#include "web/bridge/json_writer.h"
#include "web/bridge/layout_json.h"
#include "web/bridge/result_json.h"

#include <variant>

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
        json.value(card->pictureName());
    } else {
        json.null();
    }
    json.key("spoken").value(panel.spokenText());
    json.key("readByAnother").value(panel.isReadByAnother());
}

// Each effect as the page reads it: {"do": its kind, "window": its window, and what it carries}.
void writeEffect(JsonWriter& json, const session::Effect& effect) {
    using namespace session::effects;
    json.beginObject();
    const auto kind = [&](const char* name) {
        json.key("do").value(name);
        if (const layout::WindowLayout* window = session::windowOf(effect)) {
            json.key("window").value(window->name);
        }
    };
    std::visit(session::Each{
                   [&](const End& end) {
                       kind("end");
                       json.key("record");
                       writeResult(json, end.run, record::noPupil);
                   },
                   [&](const StopTimer&) { kind("stopTimer"); },
                   [&](const Close&) { kind("close"); },
                   [&](const Draw& draw) {
                       kind("draw");
                       json.key("panel").value(draw.panel->row().name);
                       writePanel(json, *draw.panel);
                   },
                   [&](const Announce& announce) {
                       kind("announce");
                       json.key("text").value(announce.words);
                   },
                   [&](const Open& open) {
                       kind("open");
                       json.key("x").value(open.x);
                       json.key("y").value(open.y);
                       json.key("modal").value(open.modal);
                   },
                   [&](const StartTimer& timer) {
                       kind("startTimer");
                       json.key("ms").value(timer.intervalMs);
                   },
                   [&](const ShowPressed& shown) {
                       kind("showPressed");
                       json.key("button").value(shown.button);
                       json.key("ms").value(shown.forMs);
                   },
                   [&](const Focus& focus) {
                       kind("focus");
                       json.key("button").value(focus.button);
                       json.key("mark").value(focus.marked);
                   },
               },
               effect);
    json.endObject();
}

} // namespace

std::string replyJson(const session::Reply& reply, const layout::WindowLayout* started) {
    JsonWriter json;
    json.beginObject();
    if (started) {
        json.key("stage").beginArray();
        json.value(session::stageSize().width).value(session::stageSize().height);
        json.endArray();
        json.key("title").value(started->title);
    }
    json.key("taken").value(reply.keyTaken);
    json.key("effects").beginArray();
    for (const session::Effect& effect : reply.effects) {
        writeEffect(json, effect);
    }
    json.endArray();
    json.endObject();
    return json.text();
}

} // namespace web
