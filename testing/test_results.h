#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "testing/test.h"

namespace exam {

/// What the result area shows: the percentage each test taken in this run ended with last.
class TestResults {
  public:
    /// Test `test` ended with `correctCount` correct answers.
    void record(const Test& test, std::int32_t correctCount);

    /// The percentage test number `test` last ended with, as shown; none for a test not taken.
    std::optional<std::string> percentage(int test) const;

  private:
    std::map<int, std::string> shown_;
};

/// What a screen reader reads of test k's row of the result area: «Тест 2, процент выполнения».
std::string resultFieldName(int test);

}  // namespace exam
