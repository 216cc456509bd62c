/*
 * Works out how a picture lands in its view: the scale the display rule shows it at and the band
 * of rows, in screen pixels, that stays visible. `place` fits the picture with
 * platform::fitPicture and takes the smaller of the two axis ratios as the scale. It then clips
 * the band to the question area, so a view with negative y loses its top rows and one reaching
 * past QuestionAreaHeight loses its bottom. A question with a figure view also loses every row
 * from the figure view's top down.
 */
#include "tools/bank/placement.h"

#include <algorithm>

#include "data/picture_views.h"
#include "data/question_table.h"

namespace bank::source {
namespace {

Placement place(platform::PictureSize picture, const platform::Rect& view, bool stretch) {
    const platform::PictureSize shown = platform::fitPicture(picture, {view.w, view.h}, stretch);
    Placement placement;
    placement.scale = std::min(static_cast<double>(shown.w) / picture.w,
                               static_cast<double>(shown.h) / picture.h);
    // With view.y = −30, the first 30 screen rows are hidden.
    placement.visibleTop = std::max(0, -view.y);
    placement.visibleBottom = std::min(shown.h, QuestionAreaHeight - view.y);
    return placement;
}

}  // namespace

Placement questionPlacement(const Question& question) {
    const int k = question.number;
    const platform::Rect view = questionViewPlace(k, hasFigureView(question));
    Placement placement = place(question.picture, view, stretchesPicture(k));
    if (hasFigureView(question)) {
        // The figure view's top, taken relative to the question view, is where the text stops
        // being visible.
        const double figureTop = figureViewPlace(k).y - view.y;
        placement.visibleBottom = std::min(placement.visibleBottom, figureTop);
    }
    return placement;
}

platform::PictureSize figurePictureSize(const Question& question) {
    const Figure& figure = *question.figure;
    if (figure.drawing.empty()) {
        return figure.size;
    }
    const platform::Rect view = figureViewPlace(question.number);
    // The height is rounded up so that the picture keeps the view's proportions: with MaxPicture.w
    // 1000 and a view of 400 × 250, it gives 1000 × 625.
    return {MaxPicture.w, (MaxPicture.w * view.h + view.w - 1) / view.w};
}

bool hasFigureView(const Question& question) {
    return question.figure && !figureViewName(question.number).empty();
}

Placement figurePlacement(const Question& question) {
    return place(figurePictureSize(question), figureViewPlace(question.number), false);
}

Placement notePlacement(platform::PictureSize picture, const platform::Rect& view) {
    const platform::PictureSize shown = platform::fitPicture(picture, {view.w, view.h}, false);
    // The scale follows the width alone, and the band is the whole shown height, not clipped to
    // the question area.
    return {.scale = static_cast<double>(shown.w) / picture.w,
            .visibleTop = 0,
            .visibleBottom = static_cast<double>(shown.h)};
}

}  // namespace bank::source
