#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "results/class_folder.h"
#include "testing/test.h"

namespace results {

/// How the class answered one question.
struct QuestionResult {
    int question = 0;
    int reports = 0;
    int right = 0;  ///< Reports whose Chosen text is the key's option.
    std::array<int, exam::OptionCount> chosen{};  ///< Reports that chose option j.
    int unanswered = 0;                           ///< Reports with an empty Chosen text.
    /// Chosen texts that are no option, as written, with how many reports hold each, the most
    /// frequent first.
    std::vector<std::pair<std::string, int>> otherTexts;
    /// The discrimination index: the correlation between the question's score (1 right, 0 not)
    /// and the number of right answers to the other questions, −1 to 1; none with fewer than
    /// 3 reports, or where either score is the same for every report.
    std::optional<double> discrimination;
    /// The shares of the upper and the lower third of the class (by number of right answers)
    /// that chose option j; none with fewer than 3 reports. Reports with the same number of
    /// right answers at a third's edge share its remaining places equally, so the order the
    /// reports come in never counts.
    std::optional<std::array<double, exam::OptionCount>> upperChose;
    std::optional<std::array<double, exam::OptionCount>> lowerChose;

    /// The facility index: the share of the reports that answered right, 0 to 1.
    double facility() const { return reports == 0 ? 0.0 : static_cast<double>(right) / reports; }
};

/// Where item analysis flags a question: facility at most or at least these percentages, a
/// discrimination index below this.
inline constexpr int VeryHardPercent = 5;
inline constexpr int VeryEasyPercent = 95;
inline constexpr double LowDiscrimination = 0.30;

/// What item analysis asks the teacher to look at in a question.
struct QuestionFlags {
    bool veryHard = false;                ///< Facility VeryHardPercent or less.
    bool veryEasy = false;                ///< Facility VeryEasyPercent or more.
    bool lowDiscrimination = false;       ///< Discrimination 0 to LowDiscrimination.
    bool negativeDiscrimination = false;  ///< Discrimination below 0.
    /// Wrong options that the upper third chose more often than the lower.
    std::vector<int> optionsOfTheStrong;

    bool any() const {
        return veryHard || veryEasy || lowDiscrimination || negativeDiscrimination ||
               !optionsOfTheStrong.empty();
    }
};

/// The questions of `test`, the most missed first (by facility, lowest first, then by number),
/// as `reports`, all of that test, answered them.
std::vector<QuestionResult> questionResults(const exam::Test& test,
                                            const std::vector<StudentReport>& reports);

/// Of every report of the folder, whatever its test, the share of right answers to question k:
/// how the class stands on question k's topic; none without a report.
std::optional<double> topicFacility(const std::vector<StudentReport>& reports, int question);

/// What item analysis flags in `result`, a question of `test`.
QuestionFlags flagsOf(const exam::Test& test, const QuestionResult& result);

/// The reports by result: line 1's percentage, highest first, then the rows' right answers, then
/// the order they come in.
std::vector<const StudentReport*> byResult(const std::vector<StudentReport>& reports);

}  // namespace results
