/*
 * Checks percentages against a total of 25 questions, however many were answered. Each correct
 * answer is worth 4, so 7 correct give "28" and 25 give "100", checked both as text and as a
 * number to within 1e-9.
 */
#include <gtest/gtest.h>

#include "testing/run_state.h"

namespace {

struct PercentageRow {
    const char* behaviour;
    int correctCount;
    const char* shown;
};

TEST(Percentage, DividesByAllTheTestsQuestionsWhateverWasAnswered) {
    const PercentageRow rows[] = {
        {"no answer gives 0", 0, "0"},
        {"one correct answer is 4 percent", 1, "4"},
        {"every question answered with option 1", 6, "24"},
        {"seven correct of twelve answered", 7, "28"},
        {"twelve correct", 12, "48"},
        {"all correct", 25, "100"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(exam::percentageText(row.correctCount, 25), row.shown) << row.behaviour;
        EXPECT_NEAR(static_cast<double>(exam::Percentage(row.correctCount, 25)),
                    4.0 * row.correctCount, 1e-9)
            << row.behaviour;
    }
}

}  // namespace
