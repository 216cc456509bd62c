#include "testing/test_results.h"

#include "testing/run_state.h"

namespace exam {

void TestResults::record(const Test& test, std::int32_t correctCount) {
    taken_[test.number] = {percentageText(correctCount, test.questionCount()), ++ends_};
}

std::optional<std::string> TestResults::percentage(int test) const {
    const auto found = taken_.find(test);
    return found == taken_.end() ? std::nullopt : std::optional(found->second.percentage);
}

int TestResults::lastTaken(int test) const {
    const auto found = taken_.find(test);
    return found == taken_.end() ? 0 : found->second.when;
}

std::string resultFieldName(int test) {
    return "Тест " + std::to_string(test) + ", процент выполнения";
}

}  // namespace exam
