/*
 * Writes a worksheet, and the limits for asking for one, as JSON text. Both functions use a writer
 * of their own and keep no state between calls; the sheet arrives already made, and only the
 * colours are worked out here.
 */
#include "web/bridge/worksheet_json.h"

#include "core/panels/colours.h"
#include "web/bridge/json_writer.h"
#include "web/bridge/layout_json.h"

namespace web {

std::string worksheetJson(std::string_view kind, const worksheet::Sheet& sheet) {
    JsonWriter json;
    json.beginObject();
    json.key("kind").value(std::string(kind));
    json.key("number").value(sheet.number);
    json.key("items").beginArray();
    for (const worksheet::Item& item : sheet.items) {
        json.beginObject();
        json.key("terms").beginArray();
        // termCount, not the size of terms, says how many entries are in use.
        for (int k = 0; k < item.problem.termCount; ++k) {
            json.value(item.problem.terms[k].written);
        }
        json.endArray();
        json.key("written").value(item.written);
        json.key("spoken").value(item.spoken);
        json.key("signed").beginArray();
        for (const std::string& term : item.signedTerms) {
            json.value(term);
        }
        json.endArray();
        // Each signed term in the hint's colour: red for negatives, black for the rest.
        json.key("colours").beginArray();
        // Colours and values are both taken from item.values in order, so the entries at one index
        // describe the same term: values 5, -3 give the colour for 5, then the colour for -3.
        // "signed" comes from signedTerms and lines up only if that list has the same order and
        // length.
        for (const std::int16_t value : item.values) {
            json.value(cssColour(colours::forSign(value)));
        }
        json.endArray();
        json.key("values").beginArray();
        for (const std::int16_t value : item.values) {
            json.value(static_cast<int>(value));
        }
        json.endArray();
        json.key("red").value(item.red);
        json.key("black").value(item.black);
        json.key("redText").value(item.redText);
        json.key("blackText").value(item.blackText);
        json.key("answer").value(item.answer);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.text();
}

std::string worksheetLimitsJson() {
    JsonWriter json;
    json.beginObject();
    json.key("problems").beginArray();
    // value returns the writer, which lets the pair and its closing be chained.
    json.value(worksheet::fewestProblems).value(worksheet::mostProblems).endArray();
    json.key("usualProblems").value(worksheet::usualProblems);
    json.key("sheets").beginArray();
    json.value(worksheet::firstSheet).value(worksheet::lastSheet).endArray();
    json.endObject();
    return json.text();
}

} // namespace web
