#pragma once

#include "platform/design.h"
#include "tools/bank/question_source.h"

namespace bank::source {

/// Where a picture lands on screen: the display rule's factor and the band of its rows, in
/// screen pixels from the picture's top, that the student sees (the view may start above the
/// question area, and a question's figure covers its text from the figure's band down).
struct Placement {
    double scale = 1;
    double visibleTop = 0;
    double visibleBottom = 0;
};

/// Whether question k's drawing stands in a figure view (on questions 7 and 9) rather than in the
/// question's picture.
bool hasFigureView(const Question& question);

/// The placement of question k's picture in its view.
Placement questionPlacement(const Question& question);

/// The size of question 7's or 9's figure picture: its graphs' as the source gives it; for an SVG
/// drawing, the widest picture that its figure view shows at the view's full size.
platform::PictureSize figurePictureSize(const Question& question);

/// The placement of question k's figure in its figure view.
Placement figurePlacement(const Question& question);

/// The placement of a picture of the review (a solution, a mistake) in its view, seen whole.
Placement notePlacement(platform::PictureSize picture, const platform::Rect& view);

}  // namespace bank::source
