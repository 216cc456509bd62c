#include "results/statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/results/student_reports.h"
#include "tests/support/row_name.h"

namespace {

// A report whose question 1 was answered `first` and whose other rows hold `right` right
// answers in all.
results::StudentReport student(const std::string& name, const std::string& first, int right) {
    results::StudentReport report = testsupport::blankReport(name + ".doc", name);
    report.report.chosen[0] = first;
    int rows = first == "4" ? 1 : 0;  // the key's option of question 1 is 4
    for (int k = 2; k <= 25 && rows < right; ++k, ++rows) {
        report.report.chosen[k - 1] = report.report.correct[k - 1];
    }
    report.correct = rows;
    report.report.percentage = 4 * rows;
    return report;
}

const results::QuestionResult& resultOf(const std::vector<results::QuestionResult>& all,
                                        int question) {
    for (const auto& result : all) {
        if (result.question == question) {
            return result;
        }
    }
    throw std::logic_error("no question");
}

TEST(QuestionResults, CountEveryChosenTextOfAQuestion) {
    const std::vector<results::StudentReport> reports = {
        student("А", "4", 20), student("Б", "4", 18), student("В", "2", 15), student("Г", "", 10),
        student("Д", "5", 8),  student("Е", "5", 5),  student("Ж", "4 ", 3),
    };
    const results::QuestionResult first =
        resultOf(results::questionResults(bank::firstTest(), reports), 1);
    EXPECT_EQ(first.reports, 7);
    EXPECT_EQ(first.right, 2) << "\"4 \" is not the option 4";
    EXPECT_EQ(first.chosen, (std::array<int, 4>{0, 1, 0, 2}));
    EXPECT_EQ(first.unanswered, 1);
    EXPECT_EQ(first.otherTexts, (std::vector<std::pair<std::string, int>>{{"5", 2}, {"4 ", 1}}))
        << "the most frequent first";
    EXPECT_NEAR(first.facility(), 2.0 / 7, 1e-12);
}

struct DiscriminationCase {
    const char* name;
    std::vector<results::StudentReport> reports;
    std::optional<double> expected;
};

class Discrimination : public testing::TestWithParam<DiscriminationCase> {};

TEST_P(Discrimination, IsTheUpperThirdsShareRightLessTheLowerThirds) {
    const auto result =
        resultOf(results::questionResults(bank::firstTest(), GetParam().reports), 1);
    ASSERT_EQ(result.discrimination.has_value(), GetParam().expected.has_value());
    if (GetParam().expected) {
        EXPECT_NEAR(*result.discrimination, *GetParam().expected, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Discrimination,
    testing::Values(
        DiscriminationCase{
            "NoneUnderThreeReports", {student("А", "4", 20), student("Б", "1", 3)}, std::nullopt},
        // Thirds of 6: the two strongest both right, the two weakest both wrong.
        DiscriminationCase{"StrongRightWeakWrong",
                           {student("А", "1", 2), student("Б", "4", 24), student("В", "2", 1),
                            student("Г", "4", 12), student("Д", "1", 12), student("Е", "4", 20)},
                           1.0},
        DiscriminationCase{"WeakRightStrongWrong",
                           {student("А", "1", 22), student("Б", "4", 3), student("В", "1", 20),
                            student("Г", "4", 2), student("Д", "2", 10), student("Е", "4", 11)},
                           -1.0},
        // Thirds of 7 are 2 each; the three in the middle count in neither.
        DiscriminationCase{"ThirdsRoundedDown",
                           {student("А", "4", 25), student("Б", "1", 24), student("В", "4", 15),
                            student("Г", "1", 6), student("Д", "1", 5), student("Е", "4", 10),
                            student("Ж", "1", 12)},
                           0.5},
        DiscriminationCase{
            "AllRight", {student("А", "4", 25), student("Б", "4", 10), student("В", "4", 3)}, 0.0}),
    RowName());

TEST(QuestionResults, TheMostMissedComeFirstAndTiesByNumber) {
    // Question 1 missed by both, the others right only within each report's right answers.
    const std::vector<results::StudentReport> reports = {student("А", "1", 13),
                                                         student("Б", "1", 5)};
    std::vector<int> order;
    for (const auto& result : results::questionResults(bank::firstTest(), reports)) {
        order.push_back(result.question);
    }
    // Right: questions 1 and 15..25 never, 7..14 once (А only), 2..6 twice.
    EXPECT_EQ(order, (std::vector<int>{1, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 7,
                                       8, 9,  10, 11, 12, 13, 14, 2,  3,  4,  5,  6}));
}

TEST(ByResult, OrdersByLineOnesPercentageThenByRightRowsThenAsGiven) {
    std::vector<results::StudentReport> reports = {student("А", "1", 10), student("Б", "1", 20),
                                                   student("В", "1", 10), student("Г", "1", 12)};
    reports[3].report.percentage = 40;  // edited rows: 12 right, but 40 % in line 1
    std::vector<std::string> order;
    for (const auto* report : results::byResult(reports)) {
        order.push_back(report->report.name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Б", "Г", "А", "В"}));
}

}  // namespace
