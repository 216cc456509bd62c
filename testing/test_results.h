#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "testing/test.h"

namespace exam {

/// What the result area shows: the percentage each test taken in this run ended with last, and
/// the order in which they ended.
class TestResults {
  public:
    /// Test `test` ended with `correctCount` correct answers.
    void record(const Test& test, std::int32_t correctCount);

    /// The percentage test number `test` last ended with, as shown; none for a test not taken.
    std::optional<std::string> percentage(int test) const;

    /// When test number `test` last ended: 0 for a test not taken in this run, more for a test
    /// that ended later.
    int lastTaken(int test) const;

  private:
    struct Taken {
        std::string percentage;
        int when = 0;
    };

    std::map<int, Taken> taken_;
    int ends_ = 0;
};

/// What a screen reader reads of test k's row of the result area: «Тест 2, процент выполнения».
std::string resultFieldName(int test);

}  // namespace exam
