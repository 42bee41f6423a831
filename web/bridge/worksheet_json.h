#pragma once

#include "core/worksheet/worksheet.h"

#include <string>
#include <string_view>

namespace web {

// A teacher's worksheet as the worksheet page reads it: {"kind", "number", "items": [{"terms",
// "written", "spoken", "signed", "colours", "values", "red", "black", "redText", "blackText",
// "answer"}]}.
std::string worksheetJson(std::string_view kind, const worksheet::Sheet& sheet);

// What a sheet may ask for, as the worksheet page offers it: {"problems": [fewest, most],
// "usualProblems", "sheets": [first, last]}.
std::string worksheetLimitsJson();

} // namespace web
