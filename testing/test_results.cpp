/*
 * Keeps, for each test number, the percentage text of its latest attempt.
 */
#include "testing/test_results.h"

#include "testing/run_state.h"

namespace exam {

void TestResults::record(const Test& test, std::int32_t correctCount) {
    // Stores the rounded text, not the count, and replaces any earlier result for the same test
    // number.
    shown_[test.number] = percentageText(correctCount, test.questionCount());
}

std::optional<std::string> TestResults::percentage(int test) const {
    const auto found = shown_.find(test);
    return found == shown_.end() ? std::nullopt : std::optional(found->second);
}

std::string resultFieldName(int test) {
    return "Тест " + std::to_string(test) + ", процент выполнения";
}

}  // namespace exam
