#include "testing/sequencer.h"

#include <string>

#include "testing/answer_key.h"

namespace exam {

void Sequencer::start() {
    state_.CorrectCount = 0;
    for (int question = 1; question <= QuestionCount; ++question) {
        sheet_.setChosen(question, "");
    }
    current_ = 1;
}

bool Sequencer::answer(int question, int option) {
    if (current_ != question || option < 1 || option > OptionCount) {
        return false;
    }
    if (option == correctOption(question)) {
        ++state_.CorrectCount;
    }
    sheet_.setChosen(question, std::to_string(option));
    current_ = question < QuestionCount ? std::optional(question + 1) : std::nullopt;
    return true;
}

}  // namespace exam
