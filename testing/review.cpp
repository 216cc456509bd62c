/*
 * Judges each answer on a sheet against a test's key and steps a review through the questions.
 * chosenOption turns a Chosen text into an option, and verdict builds on it. The status line, the
 * mistake shown and allRight all build on verdict. Review works its steps out again from the live
 * sheet on every start, toggle and move, so current_ is the only position it keeps.
 */
#include "testing/review.h"

#include <algorithm>

namespace exam {

// Only the exact texts "1" to "4" count, so " 1", "01" or "5" give none.
std::optional<int> chosenOption(const std::string& text) {
    for (int option = 1; option <= OptionCount; ++option) {
        if (text == std::to_string(option)) {
            return option;
        }
    }
    return std::nullopt;
}

Verdict verdict(const AnswerSheet& sheet, const Test& test, int question) {
    const std::string chosen = sheet.chosen(question);
    if (chosen.empty()) {
        return Verdict::Unanswered;
    }
    // A text that names no option gives none, which never equals the key's option, so it is judged
    // wrong: "7" against key 2 is Wrong, not Unanswered.
    return chosenOption(chosen) == test.correctOption(question) ? Verdict::Right : Verdict::Wrong;
}

bool allRight(const AnswerSheet& sheet, const Test& test) {
    // Stops at the first question that is not Right, so an unanswered question also makes the
    // result false.
    for (int question = 1; question <= test.questionCount(); ++question) {
        if (verdict(sheet, test, question) != Verdict::Right) {
            return false;
        }
    }
    return true;
}

std::string reviewStatus(const AnswerSheet& sheet, const Test& test, int question) {
    // The key's part is built before the switch because the wrong line and the unanswered line
    // both end with it.
    const std::string key = "Верный ответ: " + std::to_string(test.correctOption(question)) + ".";
    switch (verdict(sheet, test, question)) {
        case Verdict::Right:
            return "Ваш ответ: " + sheet.chosen(question) + " — верно.";
        case Verdict::Wrong:
            return "Ваш ответ: " + sheet.chosen(question) + " — неверно. " + key;
        case Verdict::Unanswered:
            break;
    }
    // Reached only for Unanswered, whose case breaks out of the switch.
    return "Ответа нет. " + key;
}

std::optional<int> reviewedMistake(const AnswerSheet& sheet, const Test& test, int question) {
    if (verdict(sheet, test, question) != Verdict::Wrong) {
        return std::nullopt;
    }
    // A wrong text that is no option, such as "7", gives none here.
    return chosenOption(sheet.chosen(question));
}

std::string reviewCounter(const Test& test, int question) {
    return "Вопрос " + std::to_string(question) + " из " + std::to_string(test.questionCount());
}

std::vector<int> Review::steps() const {
    std::vector<int> all;
    std::vector<int> mistakes;
    for (int question = 1; question <= test_.questionCount(); ++question) {
        all.push_back(question);
        // Unanswered questions count as mistakes, as well as wrong ones.
        if (verdict(sheet_, test_, question) != Verdict::Right) {
            mistakes.push_back(question);
        }
    }
    // With no mistakes the filter falls back to every question, so the list is never empty while
    // the test has a question.
    return mistakesOnly_ && !mistakes.empty() ? mistakes : all;
}

void Review::start(const Test& test) {
    test_ = test;
    // Takes the first step under the current filter, which expects the test to have at least one
    // question.
    current_ = steps().front();
}

void Review::setMistakesOnly(bool on) {
    mistakesOnly_ = on;
    const std::vector<int> now = steps();
    // Leaves current_ as it is when it is still a step; otherwise move(1) goes to the first step
    // after it.
    if (std::find(now.begin(), now.end(), current_) == now.end()) {
        move(1);
    }
}

void Review::next() {
    move(1);
}

void Review::previous() {
    move(-1);
}

void Review::move(int offset) {
    const std::vector<int> now = steps();
    const auto count = static_cast<int>(now.size());
    // The current question's place, or where it would stand when it is no step.
    const auto at = std::lower_bound(now.begin(), now.end(), current_);
    int place = static_cast<int>(at - now.begin());
    if (at == now.end() || *at != current_) {
        // Not a step itself: the next step is the one after it, the previous the one before.
        place -= offset > 0 ? 1 : 0;
    }
    // The double modulo keeps the index in 0..count-1 even for a negative sum and wraps at both
    // ends. With steps {2,5,9}: from 6, which is no step, lower_bound points at 9, so place is 2.
    // Next gives 2-1+1=2, which is 9; previous gives 2-1=1, which is 5. From 9, next gives 3 % 3 =
    // 0, which is 2.
    current_ = now[((place + offset) % count + count) % count];
}

}  // namespace exam
