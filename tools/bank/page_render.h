#pragma once

#include <QImage>

#include "tools/bank/question_source.h"

namespace bank::source {

/// What a rendered question page used, for review.
struct PageReport {
    int fontPx = 0;      ///< Body text height in source pixels.
    double usedPx = 0;   ///< Bottom of the print on screen, in screen pixels.
    double limitPx = 0;  ///< Bottom of the band the student sees, in screen pixels.
    int optionColumns = 0;
};

/// Prints question k (its number, text and four numbered options) on a black-and-white page of
/// its picture size; throws SourceError naming the question when the print does not fit.
QImage renderQuestion(const Question& question, PageReport& report);

}  // namespace bank::source
