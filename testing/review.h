#pragma once

#include <optional>
#include <string>
#include <vector>

#include "testing/answer_sheet.h"
#include "testing/test.h"

namespace exam {

/// How the answer to one question stands against the answer key.
enum class Verdict { Right, Wrong, Unanswered };

/// The option a Chosen text names ("1" to "4" exactly); none for any other text.
std::optional<int> chosenOption(const std::string& text);

/// The verdict on row k of the sheet of `test`, by the test's key alone: an empty Chosen text is
/// unanswered, a text that names no option is wrong.
Verdict verdict(const AnswerSheet& sheet, const Test& test, int question);

/// Whether every answer to the test is right.
bool allRight(const AnswerSheet& sheet, const Test& test);

/// The review's line under question k: «Ваш ответ: 3 — неверно. Верный ответ: 2.», «Ваш ответ:
/// 2 — верно.» or «Ответа нет. Верный ответ: 2.»; a wrong text is shown as typed.
std::string reviewStatus(const AnswerSheet& sheet, const Test& test, int question);

/// The wrong option whose typical mistake the review shows for question k: the chosen one, when
/// it is an option and not the key's; none for a right, unanswered or typed answer.
std::optional<int> reviewedMistake(const AnswerSheet& sheet, const Test& test, int question);

/// The review's counter: «Вопрос 7 из 25».
std::string reviewCounter(const Test& test, int question);

/// What the review says when no answer is wrong and it steps through every question.
inline constexpr const char* AllRightText = "Все ответы верны.";

/// Steps through the questions of a finished test, one at a time, in question order: with
/// "mistakes only" the wrong and unanswered ones, or all of them when every answer is right; else
/// all. The steps are read from the sheet at every move, so an edited Chosen field counts at once.
class Review {
  public:
    Review(const AnswerSheet& sheet, const Test& test) : sheet_(sheet), test_(test) {}

    /// The questions the steps go through, in order.
    std::vector<int> steps() const;

    /// Goes to the first step of a review of `test`.
    void start(const Test& test);
    /// The test reviewed.
    const Test& test() const { return test_; }
    /// Turns "mistakes only" on or off; stays on the current question when it is still a step,
    /// else goes to the next step after it (the first after the last).
    void setMistakesOnly(bool on);
    bool mistakesOnly() const { return mistakesOnly_; }

    /// The next step, the first after the last; the previous, the last before the first.
    void next();
    void previous();

    /// The question shown now.
    int current() const { return current_; }

  private:
    /// Goes to the step `offset` away from the current question's place among the steps.
    void move(int offset);

    const AnswerSheet& sheet_;
    Test test_;
    bool mistakesOnly_ = true;
    int current_ = 1;
};

}  // namespace exam
