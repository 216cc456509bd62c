#pragma once

#include <span>
#include <vector>

#include "platform/design.h"

namespace platform {

/// A width and height in pixels.
struct PictureSize {
    int w = 0;
    int h = 0;

    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

/// The size at which an image view draws a picture: natural size when it fits, else shrunk to the
/// view with the aspect ratio kept (truncating); with `stretch`, always scaled to the view.
PictureSize fitPicture(PictureSize picture, PictureSize view, bool stretch);

/// The same rule on a screen with `scale` of its pixels to a design pixel, `view` given in the
/// screen's pixels: a picture the rule scales is sampled for the screen's pixels (sharp at any
/// scale); one the rule shows at its natural size keeps that size in the design's pixels, `scale`
/// times as many of the screen's.
PictureSize fitPictureOnScreen(PictureSize picture, PictureSize view, double scale, bool stretch);

/// The sizes of bitmap files (readBitmapFile()); an empty size for data that is no bitmap.
std::vector<PictureSize> bitmapSizes(std::span<const std::vector<unsigned char>> files);

/// The white around enlarged pictures and between them, in pixels.
inline constexpr int EnlargedMargin = 8;

/// Pictures shown one under another, `gap` pixels apart, as large as `room` allows but no larger
/// than they are, all at one scale: the room they take and the place of each, centred across it.
struct StackedPictures {
    PictureSize whole;
    std::vector<Rect> places;
};
StackedPictures stackPictures(std::span<const PictureSize> pictures, PictureSize room, int gap);

}  // namespace platform
