/*
 * Runs one attempt. start resets the score, the sheet's Chosen column and current_. answer then
 * scores, records and advances, in that order, and only for the current question.
 */
#include "testing/sequencer.h"

#include <string>

namespace exam {

void Sequencer::start(const Test& test) {
    test_ = test;
    state_.CorrectCount = 0;
    for (int question = 1; question <= test_.questionCount(); ++question) {
        // Clears each row of the new test, so no answer from an earlier attempt stays on the
        // sheet.
        sheet_.setChosen(question, "");
    }
    current_ = 1;
}

bool Sequencer::answer(int question, int option) {
    if (current_ != question || option < 1 || option > OptionCount) {
        return false;
    }
    if (option == test_.correctOption(question)) {
        ++state_.CorrectCount;
    }
    sheet_.setChosen(question, std::to_string(option));
    // After the last question current_ becomes empty, and from then on answer refuses every call.
    current_ = question < test_.questionCount() ? std::optional(question + 1) : std::nullopt;
    return true;
}

}  // namespace exam
