#pragma once

#include <cstdint>
#include <string>

namespace exam {

/// Everything the program remembers about the current student and attempt; never saved.
struct RunState {
    std::string Surname;
    std::string FirstName;
    std::string Patronymic;
    std::string SchoolClass;
    std::int32_t CorrectCount = 0;
};

/// Share of correct answers in percent: CorrectCount divided by the test's number of questions,
/// times 100; unanswered questions count as wrong.
long double Percentage(std::int32_t correctCount, int questionCount);

/// The percentage as shown and written: rounded to a whole number, decimal digits only ("0" ..
/// "100").
std::string percentageText(std::int32_t correctCount, int questionCount);

}  // namespace exam
