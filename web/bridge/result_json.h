#pragma once

#include "core/record/run_record.h"
#include "web/bridge/json_writer.h"

#include <string>

namespace web {

// A run's record as the closing screen shows it: {"problems", "words", "parts", "spoken", "pupil"
// (the number the code holds; 0 for none), "pupils" (the first and the last number a pupil may
// give), "code", "grouped", "spokenCode"}; the three code fields null where no problem was
// presented.
void writeResult(JsonWriter& json, const record::Summary& summary, int pupil);
std::string resultJson(const record::Summary& summary, int pupil);

} // namespace web
