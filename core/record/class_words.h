#pragma once

#include "core/record/class_results.h"

#include <array>
#include <optional>
#include <string>

// The class's table and summary in words, as the teacher's page shows them and saves them.
namespace record {

// Why a line did not read: "打ち間違いがあります。もう一度確かめてください。", ...
std::string_view refusalWords(Refusal refusal);

// "「C0AB…」は読めません：" and why; a long line cut after 30 characters.
std::string refusedLineWords(const RefusedLine& line);

// A row's cells: the pupil's number (marked where two codes share it, "番号なし" for none), the
// four counts, the time, and the code. A count at its field's limit reads "以上".
std::array<std::string, 7> rowCells(const ClassRow& row);

// "まだ結果がありません。", or "4 人分の結果".
std::string classCountWords(std::size_t codes);

// "問題 6 問 ／ 1 回目で正解 2 問 ／ ヒントを見て正解 0 問 ／ 次へ進んだ 2 問"
std::string classTotalsWords(const Summary& totals);

// "67 %", or "なし" where no problem contained the form.
std::string shareWords(std::optional<int> percent);

// "6 問中 4 問": the problems containing a form, and those right the first time.
std::string formCountWords(const FormTally& tally);

// The table as CSV in UTF-8 with a byte-order mark (a spreadsheet then opens the Japanese as it
// is), lines ended by CR LF: the number (empty for none), the counts, the seconds and the code.
std::string classCsv(const ClassResults& results);

} // namespace record
