#pragma once

#include <QImage>

#include <string>

#include "platform/design.h"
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
/// its picture size, with its drawing at the right, top-aligned, where it has one outside the
/// figure views (SVG files read from `folder`); throws SourceError naming the question when the
/// print does not fit.
QImage renderQuestion(const Question& question, const std::string& folder, PageReport& report);

/// A text of the review printed as a picture: a question's worked solution, or the typical
/// mistake behind one of its wrong options.
struct Note {
    std::string where;  ///< Where the teacher finds the text: "Вопрос 7, строка «Решение:»".
    std::string heading;  ///< Printed bold before the text: "Решение.", "Почему не 3:".
    std::string text;     ///< With its markup; one paragraph.
    platform::PictureSize size;
    platform::Rect view;  ///< The view that shows it, by the display rule.
};

/// Prints the note on a black-and-white page of its size with the questions' type; throws
/// SourceError naming `where` when the print does not fit the view.
QImage renderNote(const Note& note, PageReport& report);

}  // namespace bank::source
