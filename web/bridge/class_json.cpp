#include "web/bridge/class_json.h"

#include "core/record/class_words.h"
#include "web/bridge/json_writer.h"

namespace web {

std::string classJson(const record::ClassResults& results,
                      const std::vector<record::RefusedLine>& refused) {
    JsonWriter json;
    json.beginObject();
    json.key("refused").beginArray();
    for (const record::RefusedLine& line : refused) {
        json.value(record::refusedLineWords(line));
    }
    json.endArray();
    json.key("codes").value(static_cast<int>(results.size()));
    json.key("count").value(record::classCountWords(results.size()));
    json.key("rows").beginArray();
    for (const record::ClassRow& row : results.rows()) {
        json.beginObject().key("cells").beginArray();
        for (const std::string& cell : record::rowCells(row)) {
            json.value(cell);
        }
        json.endArray().key("numberShared").value(row.numberShared).endObject();
    }
    json.endArray();
    const record::Summary totals = results.totals();
    json.key("totals").value(record::classTotalsWords(totals));
    json.key("forms").beginArray();
    for (int form = 0; form < record::formCount; ++form) {
        const record::FormTally& tally = totals.forms[form];
        const auto share = record::sharePercent(tally);
        json.beginObject();
        json.key("name").value(record::formName(static_cast<record::Form>(form)));
        json.key("share");
        share ? json.value(*share) : json.null();
        json.key("shareWords").value(record::shareWords(share));
        json.key("counted").value(record::formCountWords(tally));
        json.endObject();
    }
    json.endArray();
    json.key("formsHeld").value(results.formsHeld());
    json.key("csv").value(record::classCsv(results));
    json.endObject();
    return json.text();
}

} // namespace web
