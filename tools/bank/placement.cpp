#include "tools/bank/placement.h"

#include <algorithm>

#include "data/picture_views.h"

namespace bank::source {
namespace {

Placement place(platform::PictureSize picture, const platform::Rect& view, bool stretch) {
    const platform::PictureSize shown = platform::fitPicture(picture, {view.w, view.h}, stretch);
    Placement placement;
    placement.scale = std::min(static_cast<double>(shown.w) / picture.w,
                               static_cast<double>(shown.h) / picture.h);
    placement.visibleTop = std::max(0, -view.y);
    placement.visibleBottom = std::min(shown.h, QuestionAreaHeight - view.y);
    return placement;
}

}  // namespace

Placement questionPlacement(const Question& question) {
    const int k = question.number;
    const platform::Rect view = questionViewPlace(k);
    Placement placement = place(question.picture, view, stretchesPicture(k));
    if (question.figure) {
        const double figureTop = figureViewPlace(k).y - view.y;
        placement.visibleBottom = std::min(placement.visibleBottom, figureTop);
    }
    return placement;
}

Placement figurePlacement(const Question& question) {
    return place(question.figure->size, figureViewPlace(question.number), false);
}

Placement notePlacement(platform::PictureSize picture, const platform::Rect& view) {
    const platform::PictureSize shown = platform::fitPicture(picture, {view.w, view.h}, false);
    return {.scale = static_cast<double>(shown.w) / picture.w,
            .visibleTop = 0,
            .visibleBottom = static_cast<double>(shown.h)};
}

}  // namespace bank::source
