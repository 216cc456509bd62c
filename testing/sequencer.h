#pragma once

#include <optional>

#include "testing/answer_sheet.h"
#include "testing/run_state.h"

namespace exam {

/// Walks test 1 from question 1 to 25: scores each answer against the key, records it in the answer
/// sheet and moves on; there is no way back.
class Sequencer {
  public:
    Sequencer(RunState& state, AnswerSheet& sheet) : state_(state), sheet_(sheet) {}

    /// Starts a fresh attempt at question 1: no correct answers yet and an empty Chosen column.
    void start();

    /// Answers the current question with option 1..4, then moves to the next question or, after
    /// the last, completes the test. Returns false and changes nothing for any other question.
    bool answer(int question, int option);

    /// Ends the attempt early; the questions not answered count as wrong.
    void finish() { current_.reset(); }

    /// The question awaiting an answer; none before a start and after the end.
    std::optional<int> current() const { return current_; }

    /// Whether an attempt has answers that a new start would throw away: at least one answer
    /// given and the test not ended.
    bool underway() const { return current_ > 1; }

  private:
    RunState& state_;
    AnswerSheet& sheet_;
    std::optional<int> current_;
};

}  // namespace exam
