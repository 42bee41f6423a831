/*
 * Turns a run's summary into five Japanese phrases and joins them with a slash for the screen or a
 * blank for the ear, both from summaryParts, so that shown and spoken figures agree.
 */
#include "core/record/result_words.h"

#include <array>

namespace record {

std::array<std::string, 5> summaryParts(const Summary& summary) {
    const auto count = [](int n) { return std::to_string(n); };
    return {"問題 " + count(summary.problems) + " 問",
            "1 回目で正解 " + count(summary.rightFirstTime) + " 問",
            "ヒントを見て正解 " + count(summary.rightWithHint) + " 問",
            "次へ進んだ " + count(summary.movedOn) + " 問",
            count(summary.seconds / 60) + " 分 " + count(summary.seconds % 60) + " 秒"};
}

namespace {

std::string joined(const std::array<std::string, 5>& parts, std::string_view between) {
    std::string text;
    for (const std::string& part : parts) {
        // The separator goes in only once the text holds something, so none stands at the start;
        // with five parts there are four.
        text += (text.empty() ? "" : std::string(between)) + part;
    }
    return text;
}

} // namespace

std::string summaryWords(const Summary& summary) {
    return joined(summaryParts(summary), " ／ ");
}

std::string spokenSummary(const Summary& summary) {
    return joined(summaryParts(summary), " ");
}

std::string spokenCode(std::string_view code) {
    std::string text;
    for (const char c : code) {
        if (!text.empty()) {
            text += ' ';
        }
        text += c;
    }
    return text;
}

} // namespace record
