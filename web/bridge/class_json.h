#pragma once

#include "core/record/class_results.h"

#include <string>
#include <vector>

namespace web {

// The class as the teacher's page shows it, after codes were taken: {"refused": [the lines just
// given that did not read, in words], "count" (how many codes, in words), "rows": [{"cells": [the
// seven cells], "numberShared"}], "totals" (in words), "forms": [{"name", "share" (whole percent,
// null for none), "shareWords", "counted"}], "formsHeld", "csv"}.
std::string classJson(const record::ClassResults& results,
                      const std::vector<record::RefusedLine>& refused);

} // namespace web
