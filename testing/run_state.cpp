#include "testing/run_state.h"

#include <cmath>

#include "testing/answer_key.h"

namespace exam {

long double Percentage(std::int32_t correctCount) {
    return static_cast<long double>(correctCount) / static_cast<long double>(QuestionCount) *
           100.0L;
}

std::string percentageText(std::int32_t correctCount) {
    return std::to_string(std::llround(Percentage(correctCount)));
}

}  // namespace exam
