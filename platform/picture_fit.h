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

}  // namespace platform
