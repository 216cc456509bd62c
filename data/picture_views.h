#pragma once

#include "platform/design.h"
#include "platform/picture_fit.h"

namespace bank {

/// The size of the question area that holds the picture views; views are clipped to it.
inline constexpr int QuestionAreaWidth = 681;
inline constexpr int QuestionAreaHeight = 329;

/// The place of question k's picture view inside the question area (test window's Panel1): the
/// design's, which on questions 7 and 9 leaves room under the picture for the question's figure;
/// such a question of another test without a figure fills the area as the others do.
constexpr platform::Rect questionViewPlace(int question, bool withFigure) {
    switch (question) {
        case 3:
            return {0, -8, 681, 337};  // as designed: its top 8 px lie above the area
        case 7:
            return withFigure ? platform::Rect{0, 0, 681, 169} : platform::Rect{0, 0, 681, 329};
        case 9:
            // Its lower part lies under the figure, which starts at 168.
            return withFigure ? platform::Rect{0, 0, 681, 313} : platform::Rect{0, 0, 681, 329};
        default:
            return {0, 0, 681, 329};
    }
}

/// The place of question k's figure view (Imagedp8, Imagedp9); empty for a question without one.
constexpr platform::Rect figureViewPlace(int question) {
    switch (question) {
        case 7:
            return {176, 168, 681, 161};  // as designed, reaching past the area's right edge
        case 9:
            return {0, 168, 681, 161};
        default:
            return {};
    }
}

/// Whether question k's view scales its picture to the view even when smaller (only Image1 does).
constexpr bool stretchesPicture(int question) {
    return question == 1;
}

/// The review window's views of a question's worked solution and of the typical mistake behind
/// the wrong option chosen, in its client area under the question area.
inline constexpr platform::Rect SolutionViewPlace{16, 410, 681, 120};
inline constexpr platform::Rect MistakeViewPlace{16, 536, 681, 100};

/// Their pictures: one and a half times the views' size (to the pixel below), so that the
/// display rule shows them at two thirds, every stroke whole, and a screen at 150 % shows them
/// pixel for pixel; a fifth of the executable's bytes less than at twice the size.
constexpr platform::PictureSize notePicture(const platform::Rect& view) {
    return {(3 * view.w) / 2, (3 * view.h) / 2};
}
inline constexpr platform::PictureSize SolutionPicture = notePicture(SolutionViewPlace);
inline constexpr platform::PictureSize MistakePicture = notePicture(MistakeViewPlace);

}  // namespace bank
