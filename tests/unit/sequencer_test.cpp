/*
 * Exercises exam::Sequencer over shipped tests 1, 2 and 5. Each case gets a fresh RunState, a
 * MemorySheet for the parameter's test and a sequencer first bound to test 1. It then calls
 * start() and answers question by question, checking current(), CorrectCount and the sheet's
 * chosen column. Answers are accepted only for the current question, in order, with options 1 to
 * 4.
 */
#include "testing/sequencer.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/unit/memory_sheet.h"
#include "tests/unit/shipped_tests.h"

namespace {

using testsupport::shippedTest;

class SequencerTest : public testing::TestWithParam<int> {
  protected:
    const exam::Test& test = shippedTest(GetParam());
    exam::RunState state;
    testsupport::MemorySheet sheet{test};
    // Bound to test 1 whatever the parameter, so only start() moves it to `test`.
    exam::Sequencer sequencer{state, sheet, shippedTest(1)};
};

TEST_P(SequencerTest, NothingIsCurrentBeforeTheStart) {
    EXPECT_FALSE(sequencer.current());
    EXPECT_FALSE(sequencer.answer(1, 4));
    EXPECT_EQ(state.CorrectCount, 0);
    EXPECT_EQ(sequencer.test().number, 1) << "test 1 is the current test before any start";
}

TEST_P(SequencerTest, TheTestsKeyScoresEveryQuestionAndCompletesTheTest) {
    sequencer.start(test);
    EXPECT_EQ(sequencer.test().number, test.number);
    for (int question = 1; question <= test.questionCount(); ++question) {
        ASSERT_EQ(sequencer.current(), question);
        ASSERT_TRUE(sequencer.answer(question, test.correctOption(question)));
    }
    EXPECT_FALSE(sequencer.current());
    EXPECT_EQ(state.CorrectCount, test.questionCount());
}

TEST_P(SequencerTest, OptionOneEverywhereScoresTheQuestionsWhoseKeyIsOne) {
    sequencer.start(test);
    for (int question = 1; question <= test.questionCount(); ++question) {
        sequencer.answer(question, 1);
    }
    // The expected score is the number of questions whose key is 1, counted straight from the
    // test's question list.
    const auto ones = std::count_if(test.questions.begin(), test.questions.end(),
                                    [](const exam::TestQuestion& q) { return q.correct == 1; });
    EXPECT_EQ(state.CorrectCount, ones);
}

TEST_P(SequencerTest, RecordsChosenOptionsInQuestionOrderAndLeavesTheRestEmpty) {
    sequencer.start(test);
    // Question 1 gets its key. Question 2 gets key % 4 + 1, which is never the key among 1 to 4:
    // key 4 gives 1 and key 2 gives 3. Question 3 gets a fixed 3.
    const int answers[] = {test.correctOption(1), test.correctOption(2) % 4 + 1, 3};
    for (int question = 1; question <= 3; ++question) {
        sequencer.answer(question, answers[question - 1]);
    }
    EXPECT_EQ(sheet.chosen(1), std::to_string(answers[0]));
    EXPECT_EQ(sheet.chosen(2), std::to_string(answers[1]));
    EXPECT_EQ(sheet.chosen(3), "3");
    EXPECT_EQ(sheet.chosen(4), "");
    // Question 1 always scores, question 2 never does, and question 3 scores only when its key is
    // 3.
    EXPECT_EQ(state.CorrectCount, 1 + (test.correctOption(3) == 3 ? 1 : 0));
}

TEST_P(SequencerTest, AnAnswerToAnotherThanTheCurrentQuestionChangesNothing) {
    sequencer.start(test);
    sequencer.answer(1, test.correctOption(1));
    EXPECT_FALSE(sequencer.answer(1, 4)) << "no way back";
    EXPECT_FALSE(sequencer.answer(3, 3)) << "no skipping ahead";
    EXPECT_FALSE(sequencer.answer(2, 5)) << "no fifth option";
    EXPECT_EQ(sequencer.current(), 2);
    EXPECT_EQ(state.CorrectCount, 1);
    EXPECT_EQ(sheet.chosen(2), "");
}

// Test 1 is finished after two answers. The second start must then clear the count and the sheet,
// even when the parameter is 1 as well.
TEST_P(SequencerTest, AStartBeginsAFreshAttemptAtTheTestStarted) {
    sequencer.start(shippedTest(1));
    sequencer.answer(1, 4);
    sequencer.answer(2, 2);
    sequencer.finish();
    EXPECT_FALSE(sequencer.current());

    sequencer.start(test);
    EXPECT_EQ(sequencer.current(), 1);
    EXPECT_EQ(sequencer.test().number, test.number);
    EXPECT_EQ(state.CorrectCount, 0);
    EXPECT_EQ(sheet.chosen(1), "");
    EXPECT_EQ(sheet.chosen(2), "");
}

INSTANTIATE_TEST_SUITE_P(Tests, SequencerTest, testing::Values(1, 2, 5), TestName());

}  // namespace
