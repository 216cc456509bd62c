#include "testing/sequencer.h"

#include <gtest/gtest.h>

#include "testing/answer_key.h"
#include "tests/unit/memory_sheet.h"

namespace {

class SequencerTest : public testing::Test {
  protected:
    exam::RunState state;
    testsupport::MemorySheet sheet;
    exam::Sequencer sequencer{state, sheet};
};

TEST_F(SequencerTest, NothingIsCurrentBeforeTheStart) {
    EXPECT_FALSE(sequencer.current());
    EXPECT_FALSE(sequencer.answer(1, 4));
    EXPECT_EQ(state.CorrectCount, 0);
}

TEST_F(SequencerTest, TheKeyScoresEveryQuestionAndCompletesTheTest) {
    sequencer.start();
    for (int question = 1; question <= exam::QuestionCount; ++question) {
        ASSERT_EQ(sequencer.current(), question);
        ASSERT_TRUE(sequencer.answer(question, exam::correctOption(question)));
    }
    EXPECT_FALSE(sequencer.current());
    EXPECT_EQ(state.CorrectCount, 25);
}

TEST_F(SequencerTest, OptionOneEverywhereScoresTheQuestionsWhoseKeyIsOne) {
    sequencer.start();
    for (int question = 1; question <= exam::QuestionCount; ++question) {
        sequencer.answer(question, 1);
    }
    EXPECT_EQ(state.CorrectCount, 6);
}

TEST_F(SequencerTest, RecordsChosenOptionsInQuestionOrderAndLeavesTheRestEmpty) {
    sequencer.start();
    const int answers[] = {4, 1, 3};
    for (int question = 1; question <= 3; ++question) {
        sequencer.answer(question, answers[question - 1]);
    }
    EXPECT_EQ(sheet.chosen(1), "4");
    EXPECT_EQ(sheet.chosen(2), "1");
    EXPECT_EQ(sheet.chosen(3), "3");
    EXPECT_EQ(sheet.chosen(4), "");
    EXPECT_EQ(state.CorrectCount, 2);
}

TEST_F(SequencerTest, AnAnswerToAnotherThanTheCurrentQuestionChangesNothing) {
    sequencer.start();
    sequencer.answer(1, 4);
    EXPECT_FALSE(sequencer.answer(1, 4)) << "no way back";
    EXPECT_FALSE(sequencer.answer(3, 3)) << "no skipping ahead";
    EXPECT_FALSE(sequencer.answer(2, 5)) << "no fifth option";
    EXPECT_EQ(sequencer.current(), 2);
    EXPECT_EQ(state.CorrectCount, 1);
    EXPECT_EQ(sheet.chosen(2), "");
}

TEST_F(SequencerTest, AStartBeginsAFreshAttempt) {
    sequencer.start();
    sequencer.answer(1, 4);
    sequencer.answer(2, 2);
    sequencer.finish();
    EXPECT_FALSE(sequencer.current());

    sequencer.start();
    EXPECT_EQ(sequencer.current(), 1);
    EXPECT_EQ(state.CorrectCount, 0);
    EXPECT_EQ(sheet.chosen(1), "");
    EXPECT_EQ(sheet.chosen(2), "");
}

}  // namespace
