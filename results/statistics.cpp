#include "results/statistics.h"

#include <algorithm>
#include <map>

#include "testing/review.h"

namespace results {
namespace {

// The upper and lower groups are a third of the class each, as item analysis takes them.
constexpr std::size_t GroupDivisor = 3;

bool isRight(const StudentReport& student, int question) {
    return exam::chosenOption(student.report.chosen[question - 1]) ==
           student.report.test.correctOption(question);
}

QuestionResult countAnswers(const exam::Test& test, const std::vector<StudentReport>& reports,
                            int question) {
    QuestionResult result;
    result.question = question;
    result.reports = static_cast<int>(reports.size());
    std::map<std::string, int> others;
    for (const StudentReport& student : reports) {
        const std::string& text = student.report.chosen[question - 1];
        const int option = exam::chosenOption(text).value_or(0);
        if (option != 0) {
            ++result.chosen[option - 1];
        } else if (text.empty()) {
            ++result.unanswered;
        } else {
            ++others[text];
        }
    }
    result.right = result.chosen[test.correctOption(question) - 1];
    result.otherTexts.assign(others.begin(), others.end());
    std::stable_sort(result.otherTexts.begin(), result.otherTexts.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return result;
}

// The reports in a stable order by `less`: ties in the order they come in.
template <class Less>
std::vector<const StudentReport*> sorted(const std::vector<StudentReport>& reports, Less less) {
    std::vector<const StudentReport*> ranked;
    for (const StudentReport& student : reports) {
        ranked.push_back(&student);
    }
    std::stable_sort(ranked.begin(), ranked.end(), less);
    return ranked;
}

bool moreRightAnswers(const StudentReport* a, const StudentReport* b) {
    return a->correct > b->correct;
}

std::optional<double> discrimination(const std::vector<const StudentReport*>& ranked,
                                     int question) {
    const std::size_t group = ranked.size() / GroupDivisor;
    if (group == 0) {
        return std::nullopt;
    }
    int upper = 0;
    int lower = 0;
    for (std::size_t i = 0; i < group; ++i) {
        upper += isRight(*ranked[i], question) ? 1 : 0;
        lower += isRight(*ranked[ranked.size() - 1 - i], question) ? 1 : 0;
    }
    return static_cast<double>(upper - lower) / static_cast<double>(group);
}

}  // namespace

std::vector<QuestionResult> questionResults(const exam::Test& test,
                                            const std::vector<StudentReport>& reports) {
    const std::vector<const StudentReport*> ranked = sorted(reports, moreRightAnswers);
    std::vector<QuestionResult> results;
    for (int question = 1; question <= test.questionCount(); ++question) {
        results.push_back(countAnswers(test, reports, question));
        results.back().discrimination = discrimination(ranked, question);
    }
    // Compared as counts, not shares: every question has the same number of reports.
    std::stable_sort(
        results.begin(), results.end(),
        [](const QuestionResult& a, const QuestionResult& b) { return a.right < b.right; });
    return results;
}

std::optional<double> topicFacility(const std::vector<StudentReport>& reports, int question) {
    int asked = 0;
    int right = 0;
    for (const StudentReport& student : reports) {
        if (student.report.test.hasQuestion(question)) {
            ++asked;
            right += isRight(student, question) ? 1 : 0;
        }
    }
    return asked == 0 ? std::nullopt
                      : std::optional(static_cast<double>(right) / static_cast<double>(asked));
}

std::vector<const StudentReport*> byResult(const std::vector<StudentReport>& reports) {
    return sorted(reports, [](const StudentReport* a, const StudentReport* b) {
        if (a->report.percentage != b->report.percentage) {
            return a->report.percentage > b->report.percentage;
        }
        return moreRightAnswers(a, b);
    });
}

}  // namespace results
