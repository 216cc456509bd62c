#pragma once

#include <QImage>
#include <array>
#include <string>
#include <vector>

#include "tools/bank/page_render.h"
#include "tools/bank/test_source.h"

namespace bank::source {

/// Every picture of one question as the program carries it, printed black on white.
struct QuestionPictures {
    QImage question;
    QImage figure;  ///< Null without a figure view's figure.
    QImage solution;
    /// The review's picture of the mistake behind each option; null for the correct one.
    std::array<QImage, exam::OptionCount> mistakes;
    PageReport page;     ///< What the question's print used.
    double notesPx = 0;  ///< The largest share of their views the solution and mistakes take.
};

/// Prints question k of the test; throws SourceError naming the question and line at fault.
QuestionPictures renderPictures(const TestSource& test, const Question& question);

/// A two-colour Windows bitmap file of a black-and-white picture (1 bit a pixel, black and white
/// in its colour table), bottom-up, marked 96 dots per inch; throws std::runtime_error for a
/// picture that is not pure black print on white.
std::vector<unsigned char> bmpOf(const QImage& page);

}  // namespace bank::source
