#pragma once

#include "core/record/run_record.h"
#include "web/bridge/json_writer.h"

#include <string>
#include <string_view>

namespace web {

// A run's record as the closing screen shows it: {"problems", "words", "parts", "spoken", "pupil"
// (the number the code holds; 0 for none), "pupils" (the first and the last number a pupil may
// give), "code", "grouped", "spokenCode"}; the three code fields null where no problem was
// presented.
void writeResult(JsonWriter& json, const record::Summary& summary, int pupil);
std::string resultJson(const record::Summary& summary, int pupil);

// A code a teacher gives, read: {"code" (as the program writes it), "pupil", "problems",
// "rightFirstTime", "rightWithHint", "movedOn", "seconds", "forms": [{"name", "containing",
// "rightFirstTime"}], "held": [the fields at their limits]}; or {"refused": "mistyped",
// "notOurs" or "newer"}.
std::string readCodeJson(std::string_view text);

} // namespace web
