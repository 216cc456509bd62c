// The practice on the topics missed in a test, as plain exam logic over tests made up here.
#include "testing/practice.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>

#include "tests/support/row_name.h"

namespace exam {

// Lets gtest print a PracticeSummary in a failed comparison, using the same text
// practiceSummaryText gives it.
void PrintTo(const PracticeSummary& summary, std::ostream* out) {
    *out << practiceSummaryText(summary);
}

}  // namespace exam

namespace {

constexpr int Questions = 4;

// Tests 1 to 7 of four questions; question k of test n has the key (n + k) % 4 + 1.
const std::array<std::array<exam::TestQuestion, Questions>, 7> Keys = [] {
    std::array<std::array<exam::TestQuestion, Questions>, 7> keys{};
    for (int test = 1; test <= 7; ++test) {
        for (int question = 1; question <= Questions; ++question) {
            // For example, test 1's question 2 has the key 3 % 4 + 1 = 4.
            keys[test - 1][question - 1].correct = (test + question) % 4 + 1;
        }
    }
    return keys;
}();

// Tests are numbered from 1 and take their keys from Keys, so count can be at most 7.
std::vector<exam::Test> madeUpTests(int count) {
    std::vector<exam::Test> tests;
    for (int test = 1; test <= count; ++test) {
        tests.push_back({test, Keys[test - 1]});
    }
    return tests;
}

std::string_view topicName(int topic) {
    static const std::map<int, std::string_view> names = {
        {1, "Закон Ома для полной цепи"},
        {2, "Фотоэффект"},
        {3, "Ёмкость конденсатора"},
        {4, "Работа газа"},
    };
    // A topic outside 1 to 4 makes at() throw std::out_of_range.
    return names.at(topic);
}

struct WalkRow {
    std::string name;
    std::vector<int> taken;   ///< The tests ended in this run, in order; the last is practised on.
    std::vector<int> missed;  ///< Its questions answered wrongly or not at all.
    std::string answers;      ///< R a right answer, W a wrong one, to each question asked.
    std::string asked;        ///< The questions asked, "topic:test", in order.
    exam::PracticeSummary summary;
    // There are five made-up tests unless a row sets more, and the practice variants come only
    // from these.
    int testCount = 5;
};

class PracticeWalk : public testing::TestWithParam<WalkRow> {};

TEST_P(PracticeWalk, AsksTheVariantsInTurnAndSumsUpEachTopic) {
    const WalkRow& row = GetParam();
    const std::vector<exam::Test> tests = madeUpTests(row.testCount);
    exam::TestResults results;
    for (int test : row.taken) {
        // Each taken test is recorded in turn, so order and repeats set each test's last end.
        // Taken 2, 1, 2, 5 gives 3 and 4 first, never taken, then 1, then 2, whose last end
        // follows 1's; 5, taken last, is not asked.
        results.record(tests[test - 1], 0);
    }
    exam::Practice practice(row.missed, exam::practiceVariants(tests, row.taken.back(), results));
    std::ostringstream asked;
    for (char answer : row.answers) {
        ASSERT_FALSE(practice.done()) << "asked: " << asked.str();
        const exam::Test& variant = practice.variant();
        // The separator goes in only once something has been written, so asked reads as
        // "topic:test" pairs split by single spaces.
        asked << (asked.tellp() > 0 ? " " : "") << practice.topic() << ":" << variant.number;
        const int key = variant.correctOption(practice.topic());
        // key % 4 + 1 is another option in 1 to 4 for every key (4 gives 1), so 'W' is always
        // wrong; both calls must be accepted.
        ASSERT_TRUE(practice.answer(answer == 'R' ? key : key % 4 + 1));
        ASSERT_TRUE(practice.next());
    }
    EXPECT_EQ(asked.str(), row.asked);
    // The practice must be done exactly when every letter of answers has been used.
    EXPECT_TRUE(practice.done()) << "asked: " << asked.str();
    EXPECT_EQ(exam::practiceSummary(practice.outcomes(), topicName), row.summary);
}

// Four wrong answers on one topic with five tests, as for topic 2 after test 1, use up tests 2 to
// 5 and mark the topic «не решено».
INSTANTIATE_TEST_SUITE_P(
    Walks, PracticeWalk,
    testing::Values(
        WalkRow{"RightAtOnceOnEveryTopic",
                {1},
                {2, 3},
                "RR",
                "2:2 3:2",
                {{"Фотоэффект — с первой попытки", "Ёмкость конденсатора — с первой попытки"}}},
        WalkRow{"WrongGoesToTheNextVariantOfTheTopicRightToTheNextTopic",
                {1},
                {1, 3, 4},
                "WRRWWR",
                "1:2 1:3 3:2 4:2 4:3 4:4",
                {{"Закон Ома для полной цепи — со второй попытки",
                  "Ёмкость конденсатора — с первой попытки", "Работа газа — с третьей попытки"},
                 "Повторите: закон Ома для полной цепи; работа газа"}},
        WalkRow{"EveryOtherTestWrongLeavesTheTopicUnsolved",
                {1},
                {2, 3},
                "WWWWR",
                "2:2 2:3 2:4 2:5 3:2",
                {{"Фотоэффект — не решено", "Ёмкость конденсатора — с первой попытки"},
                 "Повторите: фотоэффект"}},
        WalkRow{
            "TestsNeverTakenFirstThenTheOneTakenLongestAgo",
            {2, 4, 1, 3},
            {3},
            "WWWR",
            "3:5 3:2 3:4 3:1",
            {{"Ёмкость конденсатора — с четвёртой попытки"}, "Повторите: ёмкость конденсатора"}},
        WalkRow{"ATestTakenAgainCountsFromItsLastEnd",
                {2, 1, 2, 5},
                {1, 4},
                "WWWWWWWW",
                "1:3 1:4 1:1 1:2 4:3 4:4 4:1 4:2",
                {{"Закон Ома для полной цепи — не решено", "Работа газа — не решено"},
                 "Повторите: закон Ома для полной цепи; работа газа"}},
        WalkRow{"MoreVariantsThanFiveTestsGive",
                {7},
                {4},
                "WWWWR",
                "4:1 4:2 4:3 4:4 4:5",
                {{"Работа газа — с 5-й попытки"}, "Повторите: работа газа"},
                7},
        WalkRow{"NothingMissedIsNothingToPractise", {1}, {}, "", "", {}}),
    RowName());

TEST(Practice, EachQuestionTakesOneAnswerAndGoesOnOnlyAfterIt) {
    const std::vector<exam::Test> tests = madeUpTests(5);
    // Topic 2 is asked on tests 3 and 4. Test 3's key is (3 + 2) % 4 + 1 = 2, so the wrong answer
    // is 3. Test 4's key is 3, so answering 1 is wrong too and leaves no variant.
    exam::Practice practice({2}, {tests[2], tests[3]});
    EXPECT_FALSE(practice.next()) << "no answer yet";
    // Options outside 1 to 4 are refused and leave the question unanswered.
    EXPECT_FALSE(practice.answer(0));
    EXPECT_FALSE(practice.answer(5));
    EXPECT_EQ(practice.answered(), std::nullopt);
    const int wrong = tests[2].correctOption(2) % 4 + 1;
    EXPECT_TRUE(practice.answer(wrong));
    EXPECT_FALSE(practice.answer(tests[2].correctOption(2))) << "the first answer stands";
    EXPECT_EQ(practice.answered(), wrong);
    EXPECT_TRUE(practice.next());
    EXPECT_EQ(practice.answered(), std::nullopt);
    EXPECT_EQ(practice.variant().number, 4);
    EXPECT_TRUE(practice.answer(1));
    EXPECT_TRUE(practice.next());
    EXPECT_TRUE(practice.done()) << "both variants tried";
    EXPECT_FALSE(practice.answer(1));
    EXPECT_FALSE(practice.next());
}

TEST(Practice, WithoutAnotherTestThereIsNothingToPractise) {
    // With no variants, the practice is done before any question is asked.
    exam::Practice practice({1, 2}, {});
    EXPECT_TRUE(practice.done());
    EXPECT_FALSE(practice.answer(1));
}

TEST(PracticeTexts, CounterAndVerdict) {
    const std::vector<exam::Test> tests = madeUpTests(5);
    // Test 2's question 1 has the key (2 + 1) % 4 + 1 = 4, so answering 1 is wrong. The next step
    // is topic 1's second variant, on test 3.
    exam::Practice practice({1, 3, 4}, {tests[1], tests[2]});
    ASSERT_TRUE(practice.answer(1));
    ASSERT_TRUE(practice.next());
    EXPECT_EQ(exam::practiceCounter(practice), "Тема 1 из 3, вариант 2");
    // Test 3's question 1 has the key 1.
    EXPECT_EQ(exam::practiceVerdict(tests[2], 1, 1), "Верно.");
    EXPECT_EQ(exam::practiceVerdict(tests[2], 1, 4), "Неверно. Верный ответ: 1.");
}

}  // namespace
