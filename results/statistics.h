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
    /// The share right in the upper third of the class (by number of right answers) minus the
    /// share right in its lower third; none with fewer than 3 reports.
    std::optional<double> discrimination;

    /// The facility index: the share of the reports that answered right, 0 to 1.
    double facility() const { return reports == 0 ? 0.0 : static_cast<double>(right) / reports; }
};

/// The questions of `test`, the most missed first (by facility, lowest first, then by number),
/// as `reports`, all of that test, answered them.
std::vector<QuestionResult> questionResults(const exam::Test& test,
                                            const std::vector<StudentReport>& reports);

/// Of every report of the folder, whatever its test, the share of right answers to question k:
/// how the class stands on question k's topic; none without a report.
std::optional<double> topicFacility(const std::vector<StudentReport>& reports, int question);

/// The reports by result: line 1's percentage, highest first, then the rows' right answers, then
/// the order they come in.
std::vector<const StudentReport*> byResult(const std::vector<StudentReport>& reports);

}  // namespace results
