/*
 * Checks the per-question statistics of results::questionResults on reports built by `student`:
 * counts of every chosen text, facility, the discrimination index as a correlation with the rest
 * of the test, thirds of strong and weak reports that share places at their edge, and the order
 * questions come in. results::flagsOf is checked on hand-set results against its thresholds, and
 * results::byResult on how it orders reports.
 */
#include "results/statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "tests/results/student_reports.h"
#include "tests/support/row_name.h"

namespace {

// A report whose question 1 was answered `first` and whose other rows hold `right` right
// answers in all.
results::StudentReport student(const std::string& name, const std::string& first, int right) {
    // Starts from a blank report with the key of test 1, then sets the chosen texts.
    results::StudentReport report = testsupport::blankReport(name + ".doc", name);
    report.report.chosen[0] = first;
    int rows = first == "4" ? 1 : 0;  // the key's option of question 1 is 4
    // Fills questions 2 upwards with the key until `right` rows are right, at most to question 25.
    // ("А", "4", 20) starts at 1 and fills questions 2 to 20; ("Б", "1", 5) fills 2 to 6.
    for (int k = 2; k <= 25 && rows < right; ++k, ++rows) {
        report.report.chosen[k - 1] = report.report.correct[k - 1];
    }
    report.correct = rows;
    // Four percent a row: 25 questions × 4 = 100.
    report.report.percentage = 4 * rows;
    return report;
}

// Throws rather than returning a bad reference, so a question missing from the results fails the
// test.
const results::QuestionResult& resultOf(const std::vector<results::QuestionResult>& all,
                                        int question) {
    for (const auto& result : all) {
        if (result.question == question) {
            return result;
        }
    }
    throw std::logic_error("no question");
}

// "4" twice and "2" once fill options 4 and 2, the empty text counts as unanswered, and "5" and "4
// " are no option text, so they are listed apart; facility is right over reports, 2 / 7.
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

TEST_P(Discrimination, IsTheCorrelationWithTheRestOfTheTest) {
    const auto result =
        resultOf(results::questionResults(bank::firstTest(), GetParam().reports), 1);
    ASSERT_EQ(result.discrimination.has_value(), GetParam().expected.has_value());
    if (GetParam().expected) {
        EXPECT_NEAR(*result.discrimination, *GetParam().expected, 1e-12);
    }
}

// No index with fewer than three reports, none when question 1 does not vary (all right), and none
// when the rest does not vary: ("А", "4", 6), ("Б", "1", 5) and ("В", "2", 5) all have 5 right
// besides question 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Discrimination,
    testing::Values(
        DiscriminationCase{
            "NoneUnderThreeReports", {student("А", "4", 20), student("Б", "1", 3)}, std::nullopt},
        DiscriminationCase{"NoneWhenEveryoneIsRight",
                           {student("А", "4", 25), student("Б", "4", 10), student("В", "4", 3)},
                           std::nullopt},
        DiscriminationCase{"NoneWhenTheRestIsTheSame",
                           {student("А", "4", 6), student("Б", "1", 5), student("В", "2", 5)},
                           std::nullopt},
        // Question 1 right, right, wrong, wrong; the rest 3, 1, 2, 0: the covariance 1 over
        // the square root of 1 · 5.
        DiscriminationCase{
            "AWorkedExample",
            {student("А", "4", 4), student("Б", "4", 2), student("В", "1", 2), student("Г", "", 0)},
            1 / std::sqrt(5.0)},
        // Wrong, right, wrong, right; the rest 20, 2, 15, 1: −16 over the square root of 1 · 269.
        DiscriminationCase{"TheWeakRightTheStrongWrong",
                           {student("А", "1", 20), student("Б", "4", 3), student("В", "2", 15),
                            student("Г", "4", 2)},
                           -16 / std::sqrt(269.0)}),
    RowName());

// A third of 6 reports is 2 places: В with 25 takes one, and А and Б tie for the other. Reversing
// the list puts Б before А, so equal results show the tie is shared, not settled by input order.
TEST(QuestionResults, NeverDependOnTheOrderTheReportsComeIn) {
    // Two reports with 23 right at the upper third's edge, one right at question 1 and one not.
    std::vector<results::StudentReport> reports = {student("А", "4", 23), student("Б", "2", 23),
                                                   student("В", "4", 25), student("Г", "1", 5),
                                                   student("Д", "3", 12), student("Е", "4", 8)};
    const auto before = resultOf(results::questionResults(bank::firstTest(), reports), 1);
    std::reverse(reports.begin(), reports.end());
    const auto after = resultOf(results::questionResults(bank::firstTest(), reports), 1);
    EXPECT_EQ(before.discrimination, after.discrimination);
    EXPECT_EQ(before.upperChose, after.upperChose);
    EXPECT_EQ(before.lowerChose, after.lowerChose);
}

TEST(QuestionResults, ReportsAtAThirdsEdgeShareItsPlaces) {
    // A third of 4 is 4/3 places: the strongest takes one, the two with 10 right share the
    // third left, 1/6 each; at the other end the weakest and the same two.
    const std::vector<results::StudentReport> reports = {
        student("А", "4", 20), student("Б", "2", 10), student("В", "3", 10), student("Г", "1", 5)};
    const auto result = resultOf(results::questionResults(bank::firstTest(), reports), 1);
    ASSERT_TRUE(result.upperChose && result.lowerChose);
    const double third = 4.0 / 3;
    // A share of places over the third: 1/6 ÷ 4/3 = 1/8 for each of the two tied reports and 1 ÷
    // 4/3 = 3/4 for the strongest, which adds up to 1.
    const std::array<double, 4> upper = {0, 1.0 / 6 / third, 1.0 / 6 / third, 1 / third};
    const std::array<double, 4> lower = {1 / third, 1.0 / 6 / third, 1.0 / 6 / third, 0};
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR((*result.upperChose)[j], upper[j], 1e-12) << "option " << j + 1;
        EXPECT_NEAR((*result.lowerChose)[j], lower[j], 1e-12) << "option " << j + 1;
    }
}

// One row of flag thresholds: the inputs flagsOf reads, and the flags expected.
struct FlagCase {
    const char* name;
    int right;
    int reports;
    std::optional<double> discrimination;
    std::array<double, 4> upper;  // options 1 to 4; the key of question 1 is 4
    std::array<double, 4> lower;
    results::QuestionFlags expected;
};

class Flags : public testing::TestWithParam<FlagCase> {};

// The result is set by hand, so each row tests flagsOf alone, apart from how the counts are made.
TEST_P(Flags, AskTheTeacherToLook) {
    const FlagCase& row = GetParam();
    results::QuestionResult result;
    result.question = 1;
    result.right = row.right;
    result.reports = row.reports;
    result.discrimination = row.discrimination;
    result.upperChose = row.upper;
    result.lowerChose = row.lower;
    const results::QuestionFlags flags = results::flagsOf(bank::firstTest(), result);
    EXPECT_EQ(flags.veryHard, row.expected.veryHard);
    EXPECT_EQ(flags.veryEasy, row.expected.veryEasy);
    EXPECT_EQ(flags.lowDiscrimination, row.expected.lowDiscrimination);
    EXPECT_EQ(flags.negativeDiscrimination, row.expected.negativeDiscrimination);
    EXPECT_EQ(flags.optionsOfTheStrong, row.expected.optionsOfTheStrong);
}

// Equal shares in both thirds, so no wrong option stands out in the rows about other flags.
constexpr std::array<double, 4> Even = {0.25, 0.25, 0.25, 0.25};

// 1 of 20 is 5 % and very hard, 3 of 50 is 6 % and not, and 19 of 20 is 95 % and very easy. An
// index below 0.30 or of 0 is low, a negative one is only negative, and no index raises neither.
// Option 1 is a wrong option chosen by 0.3 of the strong against 0.2 of the weak, so it is
// flagged; the key chosen more by the strong is not.
INSTANTIATE_TEST_SUITE_P(
    Table, Flags,
    testing::Values(
        FlagCase{"None", 10, 20, 0.30, Even, Even, {}},
        FlagCase{"FivePercentIsVeryHard", 1, 20, 0.30, Even, Even, {.veryHard = true}},
        FlagCase{"SixPercentIsNot", 3, 50, 0.30, Even, Even, {}},
        FlagCase{"NinetyFivePercentIsVeryEasy", 19, 20, 0.30, Even, Even, {.veryEasy = true}},
        FlagCase{"BelowPointThirtyIsLow", 10, 20, 0.29, Even, Even, {.lowDiscrimination = true}},
        FlagCase{"ZeroIsLow", 10, 20, 0.0, Even, Even, {.lowDiscrimination = true}},
        FlagCase{
            "NegativeIsNegativeOnly", 10, 20, -0.01, Even, Even, {.negativeDiscrimination = true}},
        FlagCase{
            "NoIndexNoDiscriminationFlag", 20, 20, std::nullopt, Even, Even, {.veryEasy = true}},
        FlagCase{"AWrongOptionTheStrongChoseMore",
                 10,
                 20,
                 0.30,
                 {0.3, 0.1, 0.1, 0.5},
                 {0.2, 0.2, 0.1, 0.5},
                 {.optionsOfTheStrong = {1}}},
        FlagCase{"TheKeyTheStrongChoseMoreIsNoFlag",
                 10,
                 20,
                 0.30,
                 {0.1, 0.1, 0.1, 0.7},
                 {0.3, 0.2, 0.2, 0.3},
                 {}}),
    RowName());

TEST(QuestionResults, TheMostMissedComeFirstAndTiesByNumber) {
    // Question 1 missed by both, the others right only within each report's right answers.
    const std::vector<results::StudentReport> reports = {student("А", "1", 13),
                                                         student("Б", "1", 5)};
    std::vector<int> order;
    // Questions come back sorted by how many got them right, fewest first, with ties kept in
    // question order.
    for (const auto& result : results::questionResults(bank::firstTest(), reports)) {
        order.push_back(result.question);
    }
    // Right: questions 1 and 15..25 never, 7..14 once (А only), 2..6 twice.
    EXPECT_EQ(order, (std::vector<int>{1, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 7,
                                       8, 9,  10, 11, 12, 13, 14, 2,  3,  4,  5,  6}));
}

// Percentages 40, 80, 40 and 48, with Г's then set to 40. Б leads with 80. Г's 12 right rows beat
// the 10 of А and В at 40, and А stays ahead of В as given.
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
