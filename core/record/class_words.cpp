/*
 * Puts the class's rows, totals, shares and refused lines into Japanese text, building nearly all
 * of it with joined. The functions keep no state. Table cells mark shared numbers and counts at
 * their limits, while the CSV writes bare numbers.
 */
#include "core/record/class_words.h"

#include "core/record/result_words.h"
#include "core/text/utf8.h"

namespace record {

namespace {

// The texts one after another, as one.
std::string joined(std::initializer_list<std::string_view> texts) {
    // The views may point into temporaries such as a std::to_string result. These last until the
    // caller's full expression ends, and the text is copied before that.
    std::string text;
    for (const std::string_view part : texts) {
        text += part;
    }
    return text;
}

} // namespace

std::string_view refusalWords(Refusal refusal) {
    switch (refusal) {
    case Refusal::Mistyped:
        return "打ち間違いがあります。もう一度確かめてください。";
    case Refusal::NotOurs:
        return "このプログラムのコードではありません。";
    case Refusal::NewerVersion:
        return "新しい版のミトランのコードです。このページを新しい版で開いてください。";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

std::string refusedLineWords(const RefusedLine& line) {
    constexpr std::size_t mostShown = 30;
    std::string_view shown = line.text;
    std::size_t bytes = 0;
    // Steps one whole UTF-8 character at a time, so the cut cannot fall inside one. Twenty letters
    // and ten kana make 30 characters but 50 bytes.
    for (std::size_t characters = 0; bytes < shown.size() && characters < mostShown; ++characters) {
        bytes += utf8::firstLength(shown.substr(bytes));
    }
    // A line of exactly 30 characters ends with bytes at its size and gets no ellipsis.
    const bool cut = bytes < shown.size();
    return joined({"「", shown.substr(0, bytes), cut ? "…" : "", "」は読めません：",
                   refusalWords(line.refusal)});
}

std::array<std::string, 7> rowCells(const ClassRow& row) {
    const CodedRun& run = row.read->run;
    const Summary& summary = run.summary;
    // A count written as 63 may stand for more, so 63 reads "63 以上" and 62 reads "62".
    const auto count = [](int value) {
        return joined({std::to_string(value), held(value, mostProblems) ? " 以上" : ""});
    };
    const std::string number = run.pupil == noPupil
                                   ? "番号なし"
                                   : joined({std::to_string(run.pupil),
                                             row.numberShared ? "（番号が重なっています）" : ""});
    // 75 seconds read "1 分 15 秒"; the limit of 4095 reads "68 分 15 秒以上".
    const std::string time =
        joined({std::to_string(summary.seconds / 60), " 分 ", std::to_string(summary.seconds % 60),
                " 秒", held(summary.seconds, mostSeconds) ? "以上" : ""});
    return {number,
            count(summary.problems),
            count(summary.rightFirstTime),
            count(summary.rightWithHint),
            count(summary.movedOn),
            time,
            row.read->code};
}

std::string classCountWords(std::size_t codes) {
    return codes == 0 ? "まだ結果がありません。" : joined({std::to_string(codes), " 人分の結果"});
}

std::string classTotalsWords(const Summary& totals) {
    const auto parts = summaryParts(totals);
    return joined({parts[0], " ／ ", parts[1], " ／ ", parts[2], " ／ ", parts[3]});
}

std::string shareWords(std::optional<int> percent) {
    // A share of 0 is still a value and reads "0 %"; only an empty optional reads "なし".
    return percent ? joined({std::to_string(*percent), " %"}) : "なし";
}

std::string formCountWords(const FormTally& tally) {
    return joined(
        {std::to_string(tally.containing), " 問中 ", std::to_string(tally.rightFirstTime), " 問"});
}

std::string classCsv(const ClassResults& results) {
    std::string csv = "\xEF\xBB\xBF"
                      "出席番号,問題,1 回目で正解,ヒントを見て正解,次へ進んだ,秒,コード\r\n";
    for (const ClassRow& row : results.rows()) {
        const CodedRun& run = row.read->run;
        const Summary& s = run.summary;
        csv += run.pupil == noPupil ? "" : std::to_string(run.pupil);
        // The order must match the heading line. No field needs quoting, as the numbers and the
        // code's alphabet hold no comma, quote or line break.
        for (const int value :
             {s.problems, s.rightFirstTime, s.rightWithHint, s.movedOn, s.seconds}) {
            csv += joined({",", std::to_string(value)});
        }
        csv += joined({",", row.read->code, "\r\n"});
    }
    return csv;
}

} // namespace record
