/*
 * Computes the item analysis of a class: per-question answer counts, discrimination, the option
 * shares of the upper and lower thirds, the flags read from these, per-topic facility across
 * tests, and a ranking of the reports. questionResults ranks the reports by right answers once and
 * derives weighted upper and lower thirds from that ranking. Each question then gets its counts
 * and, with at least three reports, its correlation and shares. flagsOf reads a finished
 * QuestionResult. Every function finds question k's chosen text at index k − 1.
 */
#include "results/statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "testing/review.h"

namespace results {
namespace {

// Item analysis needs a third of the class to be at least one report.
constexpr int FewestReports = 3;
// The places are fractional: 7 reports give 2.333 places in a third.
constexpr double ThirdOfTheClass = 1.0 / 3.0;
// Shares summed in another order may differ in their last bits: smaller differences are none.
constexpr double SameShare = 1e-9;

// A chosen text that chosenOption cannot read gives an empty optional, which never equals the key.
bool isRight(const StudentReport& student, int question) {
    return exam::chosenOption(student.report.chosen[question - 1]) ==
           student.report.test.correctOption(question);
}

QuestionResult countAnswers(const exam::Test& test, const std::vector<StudentReport>& reports,
                            int question) {
    QuestionResult result;
    result.question = question;
    result.reports = static_cast<int>(reports.size());
    // The map keeps the texts in byte order, so the stable sort below leaves texts with equal
    // counts in that order.
    std::map<std::string, int> others;
    for (const StudentReport& student : reports) {
        const std::string& text = student.report.chosen[question - 1];
        // 0 marks a text that names no option; the next branches split it into empty and anything
        // else.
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

// Pearson's correlation of the question's score with the rest of the test's, from whole-number
// sums, so that a score the same for every report is exactly no spread.
std::optional<double> itemRestCorrelation(const std::vector<StudentReport>& reports, int question) {
    // Whole-number sums keep n·Σxx − (Σx)² exact: 3 reports all right give 3·3 − 3² = 0, so there
    // is no correlation instead of a division by a rounded zero.
    const auto n = static_cast<std::int64_t>(reports.size());
    std::int64_t sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (const StudentReport& student : reports) {
        const std::int64_t x = isRight(student, question) ? 1 : 0;
        const std::int64_t y = student.correct - x;
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
    }
    const std::int64_t spreadX = n * sxx - sx * sx;
    const std::int64_t spreadY = n * syy - sy * sy;
    if (spreadX == 0 || spreadY == 0) {
        return std::nullopt;
    }
    return static_cast<double>(n * sxy - sx * sy) /
           std::sqrt(static_cast<double>(spreadX) * static_cast<double>(spreadY));
}

// Each report's place in the third of the class at the front of `ranked`: 1 inside it, 0
// outside, and for the reports with the same number of right answers across the third's edge an
// equal share of the places left.
std::map<const StudentReport*, double> thirdAtTheFront(
    const std::vector<const StudentReport*>& ranked) {
    const double places = static_cast<double>(ranked.size()) * ThirdOfTheClass;
    std::map<const StudentReport*, double> weights;
    double taken = 0;
    // Example: counts 10, 8, 8, 5, 4, 2 give 2 places. Report 10 gets weight 1 (taken 1). The two
    // 8s get min(1, 1/2) = 0.5 each (taken 2), and the loop stops. Reports left out of the map
    // weigh nothing.
    for (auto first = ranked.begin(); first != ranked.end() && taken < places;) {
        const auto last = std::find_if(first, ranked.end(), [&](const StudentReport* s) {
            return s->correct != (*first)->correct;
        });
        const auto size = static_cast<double>(last - first);
        const double weight = std::min(1.0, (places - taken) / size);
        for (auto it = first; it != last; ++it) {
            weights[*it] = weight;
        }
        taken += weight * size;
        first = last;
    }
    return weights;
}

// size is the third's total weight; it is called only with at least three reports, so it is never
// 0.
std::array<double, exam::OptionCount> sharesChoosing(
    const std::map<const StudentReport*, double>& third, int question) {
    double size = 0;
    std::array<double, exam::OptionCount> shares{};
    for (const auto& [student, weight] : third) {
        size += weight;
        // Empty or unreadable texts add to size but to no option, so the shares may sum below 1.
        if (const auto option = exam::chosenOption(student->report.chosen[question - 1])) {
            shares[*option - 1] += weight;
        }
    }
    for (double& share : shares) {
        share /= size;
    }
    return shares;
}

}  // namespace

std::vector<QuestionResult> questionResults(const exam::Test& test,
                                            const std::vector<StudentReport>& reports) {
    const std::vector<const StudentReport*> ranked = sorted(reports, moreRightAnswers);
    // In the reversed ranking the ties keep their reversed order; the weights are equal inside a
    // tie, so this does not change the result.
    const std::vector<const StudentReport*> weakestFirst(ranked.rbegin(), ranked.rend());
    const bool enough = static_cast<int>(reports.size()) >= FewestReports;
    const auto upper = thirdAtTheFront(ranked);
    const auto lower = thirdAtTheFront(weakestFirst);
    std::vector<QuestionResult> results;
    // Both thirds are built even with too few reports, but they are read only when `enough` holds.
    for (int question = 1; question <= test.questionCount(); ++question) {
        QuestionResult result = countAnswers(test, reports, question);
        if (enough) {
            result.discrimination = itemRestCorrelation(reports, question);
            result.upperChose = sharesChoosing(upper, question);
            result.lowerChose = sharesChoosing(lower, question);
        }
        results.push_back(std::move(result));
    }
    // Compared as counts, not shares: every question has the same number of reports.
    std::stable_sort(
        results.begin(), results.end(),
        [](const QuestionResult& a, const QuestionResult& b) { return a.right < b.right; });
    // The stable sort keeps questions with equal right counts in question-number order.
    return results;
}

std::optional<double> topicFacility(const std::vector<StudentReport>& reports, int question) {
    int asked = 0;
    int right = 0;
    for (const StudentReport& student : reports) {
        // Only reports whose test has question k count, so tests of different length can be mixed.
        if (student.report.test.hasQuestion(question)) {
            ++asked;
            right += isRight(student, question) ? 1 : 0;
        }
    }
    return asked == 0 ? std::nullopt
                      : std::optional(static_cast<double>(right) / static_cast<double>(asked));
}

QuestionFlags flagsOf(const exam::Test& test, const QuestionResult& result) {
    QuestionFlags flags;
    // Without reports, 0 ≤ 0 and 0 ≥ 0 would mark the question both very hard and very easy, so
    // all flags stay false.
    if (result.reports == 0) {
        return flags;
    }
    // Compared without division: 1 right of 20 gives 100 ≤ 5·20, so the question counts as very
    // hard.
    flags.veryHard = 100 * result.right <= VeryHardPercent * result.reports;
    flags.veryEasy = 100 * result.right >= VeryEasyPercent * result.reports;
    if (result.discrimination) {
        flags.negativeDiscrimination = *result.discrimination < 0;
        // A negative index is flagged only as negative, never also as low.
        flags.lowDiscrimination =
            !flags.negativeDiscrimination && *result.discrimination < LowDiscrimination;
    }
    if (result.upperChose && result.lowerChose) {
        for (int option = 1; option <= exam::OptionCount; ++option) {
            if (option != test.correctOption(result.question) &&
                (*result.upperChose)[option - 1] > (*result.lowerChose)[option - 1] + SameShare) {
                flags.optionsOfTheStrong.push_back(option);
            }
        }
    }
    return flags;
}

// stable_sort inside sorted keeps reports equal on both keys in the order they come in.
std::vector<const StudentReport*> byResult(const std::vector<StudentReport>& reports) {
    return sorted(reports, [](const StudentReport* a, const StudentReport* b) {
        if (a->report.percentage != b->report.percentage) {
            return a->report.percentage > b->report.percentage;
        }
        return moreRightAnswers(a, b);
    });
}

}  // namespace results
