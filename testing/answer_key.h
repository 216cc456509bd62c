#pragma once

#include <array>

namespace exam {

/// Number of questions in test 1.
inline constexpr int QuestionCount = 25;

/// Number of answer options of every question.
inline constexpr int OptionCount = 4;

/// The correct option (1 to 4) of each question of test 1, questions 1 to 25 in order.
inline constexpr std::array<int, QuestionCount> AnswerKey = {
    4, 2, 3, 3, 2,  //
    3, 3, 1, 2, 4,  //
    2, 4, 1, 2, 3,  //
    1, 1, 2, 2, 4,  //
    2, 3, 3, 1, 1,  //
};

/// The correct option of question k (1-based).
constexpr int correctOption(int question) {
    return AnswerKey.at(question - 1);
}

}  // namespace exam
