#pragma once

#include <optional>

#include "testing/answer_sheet.h"
#include "testing/run_state.h"
#include "testing/test.h"

namespace exam {

/// Walks a test from its first question to its last: scores each answer against the test's key,
/// records it in the answer sheet and moves on; there is no way back.
class Sequencer {
  public:
    /// Test `first` is the current one until another starts.
    Sequencer(RunState& state, AnswerSheet& sheet, const Test& first)
        : state_(state), sheet_(sheet), test_(first) {}

    /// Starts a fresh attempt at `test`'s question 1: no correct answers yet and an empty Chosen
    /// column; `test` is the current test from now on.
    void start(const Test& test);

    /// Answers the current question with option 1..4, then moves to the next question or, after
    /// the last, completes the test. Returns false and changes nothing for any other question.
    bool answer(int question, int option);

    /// Ends the attempt early; the questions not answered count as wrong.
    void finish() { current_.reset(); }

    /// The test started last (the first test before any start), whose result and report these
    /// answers make.
    const Test& test() const { return test_; }

    /// The question awaiting an answer; none before a start and after the end.
    std::optional<int> current() const { return current_; }

    /// Whether an attempt has answers that a new start would throw away: at least one answer
    /// given and the test not ended.
    bool underway() const { return current_ > 1; }

  private:
    RunState& state_;
    AnswerSheet& sheet_;
    Test test_;
    std::optional<int> current_;
};

}  // namespace exam
