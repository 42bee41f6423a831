#pragma once

#include "core/record/run_record.h"

#include <array>
#include <string>
#include <string_view>

// The run's record in words, as the closing screen shows it and a screen reader hears it.
namespace record {

// Its five parts: "問題 12 問", "1 回目で正解 9 問", "ヒントを見て正解 2 問", "次へ進んだ 1 問", "8
// 分 30 秒".
std::array<std::string, 5> summaryParts(const Summary& summary);

// "問題 12 問 ／ 1 回目で正解 9 問 ／ ヒントを見て正解 2 問 ／ 次へ進んだ 1 問 ／ 8 分 30 秒"
std::string summaryWords(const Summary& summary);

// The same for a screen reader: its parts between blanks, with no slash or mark to be read out.
std::string spokenSummary(const Summary& summary);

// A code spelled out a character at a time: "C 0 A B 9 X …".
std::string spokenCode(std::string_view code);

} // namespace record
