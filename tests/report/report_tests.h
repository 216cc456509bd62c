#pragma once

#include <array>

#include "testing/answer_key.h"
#include "testing/test.h"

namespace testsupport {

/// Test 1 with the design's key, and a test 3 with a key of its own: the tests the report's
/// tests write and read reports of.
inline const exam::Test& reportTest1() {
    static const auto questions = [] {
        std::array<exam::TestQuestion, exam::AnswerKey.size()> rows{};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].correct = exam::AnswerKey[i];
        }
        return rows;
    }();
    static const exam::Test test{1, questions};
    return test;
}

inline const exam::Test& reportTest3() {
    static const auto questions = [] {
        std::array<exam::TestQuestion, exam::AnswerKey.size()> rows{};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].correct = exam::OptionCount + 1 - exam::AnswerKey[i];
        }
        return rows;
    }();
    static const exam::Test test{3, questions};
    return test;
}

/// Both, as the program holds them.
inline const std::array<exam::Test, 2>& reportTests() {
    static const std::array<exam::Test, 2> tests{reportTest1(), reportTest3()};
    return tests;
}

}  // namespace testsupport
