#pragma once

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

}  // namespace platform
