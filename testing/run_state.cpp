/*
 * Turns a count of correct answers into the percentage, exactly and as whole-number text.
 */
#include "testing/run_state.h"

#include <cmath>

namespace exam {

long double Percentage(std::int32_t correctCount, int questionCount) {
    return static_cast<long double>(correctCount) / static_cast<long double>(questionCount) *
           100.0L;
}

std::string percentageText(std::int32_t correctCount, int questionCount) {
    // llround rounds halves away from zero: 1 of 8 is 12.5, shown as "13".
    return std::to_string(std::llround(Percentage(correctCount, questionCount)));
}

}  // namespace exam
