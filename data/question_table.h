#pragma once

#include <array>
#include <string>

#include "testing/test.h"

namespace bank {

/// The controls of question k of a test: its picture view, its figure view (questions 7 and 9
/// only) and its four option buttons RadioButton(4(k-1)+1) .. RadioButton(4k).
struct QuestionRow {
    std::string mainView;
    std::string figureView;  ///< Empty when the question has no figure.
    std::array<std::string, exam::OptionCount> optionButtons;
};

/// The number of the option button for option j (1-based) of question k.
constexpr int optionButtonNumber(int question, int option) {
    return exam::OptionCount * (question - 1) + option;
}

/// The figure view of question k: "Imagedp8" for question 7, "Imagedp9" for question 9.
inline std::string figureViewName(int question) {
    switch (question) {
        case 7:
            return "Imagedp8";
        case 9:
            return "Imagedp9";
        default:
            return {};
    }
}

/// Row k (1-based) of the question table.
inline QuestionRow questionRow(int question) {
    QuestionRow row{"Image" + std::to_string(question), figureViewName(question), {}};
    for (int option = 1; option <= exam::OptionCount; ++option) {
        row.optionButtons[option - 1] =
            "RadioButton" + std::to_string(optionButtonNumber(question, option));
    }
    return row;
}

}  // namespace bank
