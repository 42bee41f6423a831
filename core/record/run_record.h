#pragma once

#include "core/drill/problem_generator.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// What a pupil did in one run of the program, from the menu's start to its end, across every
// opening of the drill: for the teacher, who learns nothing else from a lesson. The drill's own
// values are untouched by it and still go with their window.
namespace record {

// The six written forms a pupil meets a term in: ‹+ n›, ‹- n›, ‹+(+ n)›, ‹+(- n)›, ‹-(+ n)›,
// ‹-(- n)›.
enum class Form : std::uint8_t { Plus, Minus, PlusOfPlus, PlusOfMinus, MinusOfPlus, MinusOfMinus };
inline constexpr int formCount = 6;

// The form of a term as the drill writes it ("-(- 5)", "+  3", "-   0").
Form formOf(std::string_view written);

// Each form as a teacher reads it: "+ n", "- n", "+(+ n)", "+(- n)", "-(+ n)", "-(- n)".
std::string_view formName(Form form);

struct ProblemRecord {
    drill::ProblemKind kind = drill::ProblemKind::None;
    int termCount = 0;
    std::array<bool, formCount> forms{}; // which forms its terms were written in
    int checks = 0;                      // 答え合わせ pressed on it
    bool firstCheckRight = false;
    bool answeredRight = false;       // some check found it right
    bool hintBeforeRight = false;     // the hint shown before its first right check
    bool movedOnWithoutRight = false; // another problem came before any right check
};

// For each form: the problems with a term in it, and of those the ones right the first time.
struct FormTally {
    int containing = 0;
    int rightFirstTime = 0;
    friend bool operator==(const FormTally&, const FormTally&) = default;
};

// The run in figures. Right the first time: the first check right, the hint not looked at
// before it. Right with the hint: right at some check after the hint was shown.
struct Summary {
    int problems = 0;
    int rightFirstTime = 0;
    int rightWithHint = 0;
    int movedOn = 0;
    int seconds = 0; // the run's time, whole seconds
    std::array<FormTally, formCount> forms{};
    friend bool operator==(const Summary&, const Summary&) = default;
};

class RunRecord {
  public:
    // A run that started at that time of day (seconds since midnight).
    explicit RunRecord(double startedAt) : startedAt_(startedAt) {}

    // A problem shown: the one before it, not answered right, was moved on from.
    void presented(drill::ProblemKind kind, const drill::Problem& problem);
    // 答え合わせ on the problem shown; nothing before any problem.
    void checked(bool right);
    // The hint shown for the problem shown.
    void hintShown();

    const std::vector<ProblemRecord>& problems() const { return problems_; }
    // The run up to that time of day; a run past midnight counts on into the next day.
    Summary summary(double now) const;

  private:
    double startedAt_;
    std::vector<ProblemRecord> problems_;
};

} // namespace record
