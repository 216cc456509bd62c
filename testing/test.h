#pragma once

#include <span>

namespace exam {

/// Number of answer options of every question.
inline constexpr int OptionCount = 4;

/// One question of a test, as the exam logic takes it.
struct TestQuestion {
    int correct = 0;      ///< The correct option, 1 to OptionCount.
    bool figure = false;  ///< Shown with a figure in a figure view beside its picture.
};

/// A test, as the question bank renders it from the test's source: its number ("Тест 2") and its
/// questions in the order they are asked. The exam logic, the windows, the report and the class
/// results all take a test as such a value.
struct Test {
    int number = 0;
    std::span<const TestQuestion> questions;

    int questionCount() const { return static_cast<int>(questions.size()); }
    /// The correct option of question k (1-based).
    int correctOption(int question) const { return questions[question - 1].correct; }
    /// Whether question k (1-based) has a figure in a figure view.
    bool hasFigure(int question) const { return questions[question - 1].figure; }
    /// Whether k is one of the test's question numbers.
    bool hasQuestion(int question) const { return question >= 1 && question <= questionCount(); }
};

}  // namespace exam
