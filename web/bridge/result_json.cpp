/*
 * Writes a run's summary as one JSON object, either as a value inside a document already being
 * written or, through resultJson, as a complete text. Both ways share writeResult, so their fields
 * cannot drift apart.
 */
#include "web/bridge/result_json.h"

#include "core/record/result_code.h"
#include "core/record/result_words.h"

namespace web {

void writeResult(JsonWriter& json, const record::Summary& summary, int pupil) {
    json.beginObject();
    json.key("problems").value(summary.problems);
    json.key("words").value(record::summaryWords(summary));
    json.key("parts").beginArray();
    for (const std::string& part : record::summaryParts(summary)) {
        json.value(part);
    }
    json.endArray();
    json.key("spoken").value(record::spokenSummary(summary));
    // A pupil outside 1 to lastPupil, such as 0 or lastPupil + 1, is replaced by noPupil. The
    // field and the encoded code use the same test, so they agree on the number.
    const bool numbered = pupil >= 1 && pupil <= record::lastPupil;
    json.key("pupil").value(numbered ? pupil : record::noPupil);
    json.key("pupils").beginArray().value(1).value(record::lastPupil).endArray();
    if (summary.problems == 0) {
        // Nothing practised: nothing for a teacher to gather.
        json.key("code").null();
        json.key("grouped").null();
        json.key("spokenCode").null();
    } else {
        const std::string code = record::encode(summary, numbered ? pupil : record::noPupil);
        json.key("code").value(code);
        // Both further forms are made from the one encoded string.
        json.key("grouped").value(record::grouped(code));
        json.key("spokenCode").value(record::spokenCode(code));
    }
    json.endObject();
}

std::string resultJson(const record::Summary& summary, int pupil) {
    JsonWriter json;
    writeResult(json, summary, pupil);
    return json.text();
}

} // namespace web
