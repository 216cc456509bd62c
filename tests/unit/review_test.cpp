/*
 * These tests cover how an answer sheet is judged and reviewed against the key of a shipped test.
 * Each sheet starts with every Chosen text right by that key, and single rows are then overridden
 * to make them wrong, unanswered or typed. The verdict, the status text and the mistake shown are
 * checked per row, as is the strict reading of a Chosen text as an option digit. A parameterised
 * exam::Review is then walked with next and previous. These checks cover its wrap-around, its
 * mistakes-only filter and its re-reading of the sheet on every step.
 */
#include "testing/review.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/support/row_name.h"
#include "tests/unit/memory_sheet.h"
#include "tests/unit/shipped_tests.h"

namespace {

using exam::Verdict;
using testsupport::shippedTest;

// Every answer to `test` right, then the rows' own Chosen texts over it.
testsupport::MemorySheet sheetOf(const exam::Test& test, const std::map<int, std::string>& chosen) {
    testsupport::MemorySheet sheet(test);
    // Each Chosen text is first set to the key's digit, so every question is right unless a later
    // entry replaces it.
    for (int question = 1; question <= test.questionCount(); ++question) {
        sheet.setChosen(question, std::to_string(test.correctOption(question)));
    }
    for (const auto& [question, text] : chosen) {
        sheet.setChosen(question, text);
    }
    return sheet;
}

struct AnswerRow {
    std::string name;
    std::string chosen;  ///< Question 7's Chosen text; its key in test 1 is 3.
    Verdict verdict;
    std::string status;
    std::optional<int> mistake;
};

class ReviewedAnswer : public testing::TestWithParam<AnswerRow> {};

TEST_P(ReviewedAnswer, IsJudgedByTheKeyAndShownAsTyped) {
    const AnswerRow& row = GetParam();
    const exam::Test& test = shippedTest(1);
    testsupport::MemorySheet sheet = sheetOf(test, {{7, row.chosen}});
    // The Correct column is editable: it never decides.
    sheet.setCorrect(7, row.chosen);
    EXPECT_EQ(exam::verdict(sheet, test, 7), row.verdict);
    EXPECT_EQ(exam::reviewStatus(sheet, test, 7), row.status);
    EXPECT_EQ(exam::reviewedMistake(sheet, test, 7), row.mistake);
}

// The rows "3 " and "5" are wrong yet show no mistake view, because neither text reads as an
// option. The status still shows the text exactly as it was typed.
INSTANTIATE_TEST_SUITE_P(
    Question7, ReviewedAnswer,
    testing::Values(AnswerRow{"Right", "3", Verdict::Right, "Ваш ответ: 3 — верно.", std::nullopt},
                    AnswerRow{"WrongOptionShowsItsMistake", "1", Verdict::Wrong,
                              "Ваш ответ: 1 — неверно. Верный ответ: 3.", 1},
                    AnswerRow{"LastOptionWrong", "4", Verdict::Wrong,
                              "Ваш ответ: 4 — неверно. Верный ответ: 3.", 4},
                    AnswerRow{"Unanswered", "", Verdict::Unanswered, "Ответа нет. Верный ответ: 3.",
                              std::nullopt},
                    AnswerRow{"TypedWordIsWrongWithoutAMistake", "два", Verdict::Wrong,
                              "Ваш ответ: два — неверно. Верный ответ: 3.", std::nullopt},
                    AnswerRow{"KeyDigitWithASpaceIsNoOption", "3 ", Verdict::Wrong,
                              "Ваш ответ: 3  — неверно. Верный ответ: 3.", std::nullopt},
                    AnswerRow{"FifthOptionIsNoOption", "5", Verdict::Wrong,
                              "Ваш ответ: 5 — неверно. Верный ответ: 3.", std::nullopt}),
    RowName());

TEST(ReviewTexts, CounterNamesTheQuestionOfTwentyFive) {
    EXPECT_EQ(exam::reviewCounter(shippedTest(1), 7), "Вопрос 7 из 25");
    EXPECT_EQ(exam::reviewCounter(shippedTest(5), 25), "Вопрос 25 из 25");
}

TEST(ChosenOption, IsOneOfTheFourDigitsExactly) {
    EXPECT_EQ(exam::chosenOption("1"), 1);
    EXPECT_EQ(exam::chosenOption("4"), 4);
    // Only a lone digit from 1 to 4 is read as an option. Spaces, trailing characters, leading
    // zeros and words are all rejected.
    for (const char* text : {"", "0", "5", " 2", "2)", "02", "two"}) {
        EXPECT_EQ(exam::chosenOption(text), std::nullopt) << text;
    }
}

// Question k of `test` answered with a wrong option.
std::string wrong(const exam::Test& test, int question) {
    // This uses the same wrapping as the practice tests, so the result is always an option other
    // than the key.
    return std::to_string(test.correctOption(question) % exam::OptionCount + 1);
}

// Three wrong answers and one unanswered, as an early finish after question 24 leaves them.
std::map<int, std::string> fourMistakes(const exam::Test& test) {
    return {{3, wrong(test, 3)}, {10, wrong(test, 10)}, {18, wrong(test, 18)}, {25, ""}};
}

// The record starts with the question shown, then adds the question reached after each call
// through the member pointer, giving steps + 1 entries.
std::vector<int> walk(exam::Review& review, int steps, void (exam::Review::*step)()) {
    std::vector<int> seen{review.current()};
    for (int i = 0; i < steps; ++i) {
        (review.*step)();
        seen.push_back(review.current());
    }
    return seen;
}

std::vector<int> allQuestions(const exam::Test& test) {
    std::vector<int> all;
    for (int question = 1; question <= test.questionCount(); ++question) {
        all.push_back(question);
    }
    return all;
}

// The review of tests 2 and 5, each by its own key.
class Review : public testing::TestWithParam<int> {
  protected:
    const exam::Test& test = shippedTest(GetParam());
};

TEST_P(Review, StepsThroughTheWrongAndUnansweredInOrderAndRoundAgain) {
    const testsupport::MemorySheet sheet = sheetOf(test, fourMistakes(test));
    // The review is constructed with test 1, but start(test) switches it to `test`. Its test() and
    // its steps then follow that test's key.
    exam::Review review(sheet, shippedTest(1));
    review.start(test);
    EXPECT_EQ(review.test().number, test.number);
    EXPECT_TRUE(review.mistakesOnly()) << "on by default";
    EXPECT_EQ(review.steps(), (std::vector<int>{3, 10, 18, 25}));
    // Stepping on from 25 wraps to 3, and stepping back from 3 wraps to 25.
    EXPECT_EQ(walk(review, 4, &exam::Review::next), (std::vector<int>{3, 10, 18, 25, 3}));
    EXPECT_EQ(walk(review, 4, &exam::Review::previous), (std::vector<int>{3, 25, 18, 10, 3}));
}

TEST_P(Review, MistakesOnlyOffStepsThroughAllFromTheQuestionShown) {
    const testsupport::MemorySheet sheet = sheetOf(test, fourMistakes(test));
    exam::Review review(sheet, test);
    review.start(test);
    // next moves the review to question 10. Turning the filter off keeps 10 shown, so the next
    // steps go to 11 and then 12.
    review.next();
    review.setMistakesOnly(false);
    EXPECT_EQ(review.steps(), allQuestions(test));
    EXPECT_EQ(walk(review, 2, &exam::Review::next), (std::vector<int>{10, 11, 12}));

    // Turning the filter on while a right answer (12) is shown moves ahead to the next mistake,
    // which is 18.
    review.setMistakesOnly(true);
    EXPECT_EQ(review.current(), 18) << "from a right answer to the next mistake";
    review.setMistakesOnly(false);
    review.setMistakesOnly(true);
    EXPECT_EQ(review.current(), 18) << "a mistake shown stays";
}

TEST_P(Review, EveryAnswerRightStepsThroughAllTwentyFive) {
    const testsupport::MemorySheet sheet = sheetOf(test, {});
    exam::Review review(sheet, test);
    review.start(test);
    EXPECT_TRUE(exam::allRight(sheet, test));
    // A sheet right by test 2's or test 5's key is not right by test 1's key.
    EXPECT_FALSE(exam::allRight(sheet, shippedTest(1))) << "judged by the key of the test";
    EXPECT_EQ(review.steps(), allQuestions(test));
    // Twenty-five steps from question 1 go through every question and wrap back to 1.
    EXPECT_EQ(walk(review, 25, &exam::Review::next).back(), 1);
}

TEST_P(Review, AChosenFieldEditedDuringTheReviewCountsAtTheNextStep) {
    testsupport::MemorySheet sheet = sheetOf(test, fourMistakes(test));
    exam::Review review(sheet, test);
    review.start(test);
    // Question 3 is now right and question 5 is now wrong. The sheet is read again on each step,
    // so question 5 joins the mistakes.
    sheet.setChosen(3, std::to_string(test.correctOption(3)));
    sheet.setChosen(5, "x");
    EXPECT_FALSE(exam::allRight(sheet, test));
    review.next();
    EXPECT_EQ(review.current(), 5) << "question 3, now right, is left for the next mistake";
    // Question 3 no longer counts, so stepping back from 5 wraps round to 25.
    review.previous();
    EXPECT_EQ(review.current(), 25);
}

INSTANTIATE_TEST_SUITE_P(Tests, Review, testing::Values(2, 5), TestName());

}  // namespace
