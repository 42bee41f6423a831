#include "web/bridge/result_json.h"

#include "core/record/result_code.h"
#include "core/record/result_words.h"

#include <algorithm>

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
        json.key("grouped").value(record::grouped(code));
        json.key("spokenCode").value(record::spokenCode(code));
    }
    json.endObject();
}

std::string readCodeJson(std::string_view text) {
    const record::Decoded read = record::decode(text);
    JsonWriter json;
    json.beginObject();
    if (!read.run) {
        using record::Refusal;
        json.key("refused").value(read.refusal == Refusal::Mistyped  ? "mistyped"
                                  : read.refusal == Refusal::NotOurs ? "notOurs"
                                                                     : "newer");
        json.endObject();
        return json.text();
    }
    const record::Summary& summary = read.run->summary;
    json.key("code").value(record::encode(summary, read.run->pupil, read.run->version));
    json.key("pupil").value(read.run->pupil);
    json.key("problems").value(summary.problems);
    json.key("rightFirstTime").value(summary.rightFirstTime);
    json.key("rightWithHint").value(summary.rightWithHint);
    json.key("movedOn").value(summary.movedOn);
    json.key("seconds").value(summary.seconds);
    json.key("forms").beginArray();
    for (int form = 0; form < record::formCount; ++form) {
        json.beginObject();
        json.key("name").value(record::formName(static_cast<record::Form>(form)));
        json.key("containing").value(summary.forms[form].containing);
        json.key("rightFirstTime").value(summary.forms[form].rightFirstTime);
        json.endObject();
    }
    json.endArray();
    // The fields that stand at their limits, and so may stand for more.
    json.key("held").beginArray();
    const auto held = [&](const char* field, int value, int limit) {
        if (record::held(value, limit)) {
            json.value(field);
        }
    };
    held("problems", summary.problems, record::mostProblems);
    held("rightFirstTime", summary.rightFirstTime, record::mostProblems);
    held("rightWithHint", summary.rightWithHint, record::mostProblems);
    held("movedOn", summary.movedOn, record::mostProblems);
    held("seconds", summary.seconds, record::mostSeconds);
    int mostContaining = 0;
    for (const record::FormTally& form : summary.forms) {
        mostContaining = std::max(mostContaining, form.containing);
    }
    held("forms", mostContaining, record::mostFormProblems);
    json.endArray();
    json.endObject();
    return json.text();
}

std::string resultJson(const record::Summary& summary, int pupil) {
    JsonWriter json;
    writeResult(json, summary, pupil);
    return json.text();
}

} // namespace web
