#include "testing/review.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "testing/answer_key.h"
#include "tests/support/row_name.h"
#include "tests/unit/memory_sheet.h"

namespace {

using exam::Verdict;

// Every answer right, then the rows' own Chosen texts over it.
testsupport::MemorySheet sheetOf(const std::map<int, std::string>& chosen) {
    testsupport::MemorySheet sheet;
    for (int question = 1; question <= exam::QuestionCount; ++question) {
        sheet.setChosen(question, std::to_string(exam::correctOption(question)));
    }
    for (const auto& [question, text] : chosen) {
        sheet.setChosen(question, text);
    }
    return sheet;
}

struct AnswerRow {
    std::string name;
    std::string chosen;  ///< Question 7's Chosen text; its key is 3.
    Verdict verdict;
    std::string status;
    std::optional<int> mistake;
};

class ReviewedAnswer : public testing::TestWithParam<AnswerRow> {};

TEST_P(ReviewedAnswer, IsJudgedByTheKeyAndShownAsTyped) {
    const AnswerRow& row = GetParam();
    testsupport::MemorySheet sheet = sheetOf({{7, row.chosen}});
    // The Correct column is editable: it never decides.
    sheet.setCorrect(7, row.chosen);
    EXPECT_EQ(exam::verdict(sheet, 7), row.verdict);
    EXPECT_EQ(exam::reviewStatus(sheet, 7), row.status);
    EXPECT_EQ(exam::reviewedMistake(sheet, 7), row.mistake);
}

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
    EXPECT_EQ(exam::reviewCounter(7), "Вопрос 7 из 25");
    EXPECT_EQ(exam::reviewCounter(25), "Вопрос 25 из 25");
}

TEST(ChosenOption, IsOneOfTheFourDigitsExactly) {
    EXPECT_EQ(exam::chosenOption("1"), 1);
    EXPECT_EQ(exam::chosenOption("4"), 4);
    for (const char* text : {"", "0", "5", " 2", "2)", "02", "two"}) {
        EXPECT_EQ(exam::chosenOption(text), std::nullopt) << text;
    }
}

// Three wrong answers and one unanswered, as an early finish after question 24 leaves them.
const std::map<int, std::string> FourMistakes = {{3, "1"}, {10, "2"}, {18, "4"}, {25, ""}};

std::vector<int> walk(exam::Review& review, int steps, void (exam::Review::*step)()) {
    std::vector<int> seen{review.current()};
    for (int i = 0; i < steps; ++i) {
        (review.*step)();
        seen.push_back(review.current());
    }
    return seen;
}

std::vector<int> allQuestions() {
    std::vector<int> all;
    for (int question = 1; question <= exam::QuestionCount; ++question) {
        all.push_back(question);
    }
    return all;
}

TEST(Review, StepsThroughTheWrongAndUnansweredInOrderAndRoundAgain) {
    const testsupport::MemorySheet sheet = sheetOf(FourMistakes);
    exam::Review review(sheet);
    review.start();
    EXPECT_TRUE(review.mistakesOnly()) << "on by default";
    EXPECT_EQ(review.steps(), (std::vector<int>{3, 10, 18, 25}));
    EXPECT_EQ(walk(review, 4, &exam::Review::next), (std::vector<int>{3, 10, 18, 25, 3}));
    EXPECT_EQ(walk(review, 4, &exam::Review::previous), (std::vector<int>{3, 25, 18, 10, 3}));
}

TEST(Review, MistakesOnlyOffStepsThroughAllFromTheQuestionShown) {
    const testsupport::MemorySheet sheet = sheetOf(FourMistakes);
    exam::Review review(sheet);
    review.start();
    review.next();
    review.setMistakesOnly(false);
    EXPECT_EQ(review.steps(), allQuestions());
    EXPECT_EQ(walk(review, 2, &exam::Review::next), (std::vector<int>{10, 11, 12}));

    review.setMistakesOnly(true);
    EXPECT_EQ(review.current(), 18) << "from a right answer to the next mistake";
    review.setMistakesOnly(false);
    review.setMistakesOnly(true);
    EXPECT_EQ(review.current(), 18) << "a mistake shown stays";
}

TEST(Review, EveryAnswerRightStepsThroughAllTwentyFive) {
    const testsupport::MemorySheet sheet = sheetOf({});
    exam::Review review(sheet);
    review.start();
    EXPECT_TRUE(exam::allRight(sheet));
    EXPECT_EQ(review.steps(), allQuestions());
    EXPECT_EQ(walk(review, 25, &exam::Review::next).back(), 1);
}

TEST(Review, AChosenFieldEditedDuringTheReviewCountsAtTheNextStep) {
    testsupport::MemorySheet sheet = sheetOf(FourMistakes);
    exam::Review review(sheet);
    review.start();
    sheet.setChosen(3, std::to_string(exam::correctOption(3)));
    sheet.setChosen(5, "x");
    EXPECT_FALSE(exam::allRight(sheet));
    review.next();
    EXPECT_EQ(review.current(), 5) << "question 3, now right, is left for the next mistake";
    review.previous();
    EXPECT_EQ(review.current(), 25);
}

}  // namespace
