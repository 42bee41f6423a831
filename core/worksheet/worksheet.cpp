/*
 * Turns a sheet number into a reproducible set of problems with their answers. makeSheet checks
 * its arguments, seeds one random sequence with the number and passes each generated problem
 * through workedOut, which derives the texts, sums and answer.
 */
#include "core/worksheet/worksheet.h"

#include "core/chance/random_draw.h"
#include "core/numbers/number_text.h"
#include "core/numbers/spoken_reading.h"

namespace worksheet {

namespace {

// A collected figure as the answers write it: "-7", "+4", and "0" with no sign.
std::string figureText(int value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

Item workedOut(const drill::Problem& problem) {
    Item item;
    item.problem = problem;
    // Negative values add into red, the rest, zero included, into black: 3 and -5 give black 3,
    // red -5 and answer -2.
    for (int k = 0; k < problem.termCount; ++k) {
        const std::int16_t value = problem.terms[k].value;
        item.signedTerms.push_back(numbers::signedText(value));
        item.values.push_back(value);
        (value < 0 ? item.red : item.black) += value;
        item.written += problem.terms[k].written;
    }
    item.spoken = numbers::spokenReading(item.written, numbers::Reading::Expression);
    item.answer = item.red + item.black;
    item.redText = figureText(item.red);
    item.blackText = figureText(item.black);
    return item;
}

} // namespace

std::optional<Sheet> makeSheet(drill::ProblemKind kind, int count, int number) {
    const bool knownKind =
        kind == drill::ProblemKind::Basic || kind == drill::ProblemKind::Standard;
    if (!knownKind || count < fewestProblems || count > mostProblems || number < firstSheet ||
        number > lastSheet) {
        return std::nullopt;
    }
    // Seeded once, outside the loop: each problem draws on from where the last stopped, whereas
    // reseeding per item would repeat the first.
    chance::MersenneSequence sequence(static_cast<std::uint32_t>(number));
    Sheet sheet;
    sheet.kind = kind;
    sheet.number = number;
    for (int i = 0; i < count; ++i) {
        sheet.items.push_back(workedOut(drill::generateProblem(kind, sequence)));
    }
    return sheet;
}

} // namespace worksheet
