/*
 * Computes the sizes at which pictures are drawn: one picture fitted to a view, the same fit on a
 * scaled screen, the sizes of bitmap files, and a column of pictures shrunk together to a room.
 */
#include "platform/picture_fit.h"

#include <algorithm>

#include "platform/bitmap_file.h"

namespace platform {

PictureSize fitPicture(PictureSize picture, PictureSize view, bool stretch) {
    if (picture.w <= 0 || picture.h <= 0) {
        return {};
    }
    if (!stretch && picture.w <= view.w && picture.h <= view.h) {
        return picture;
    }
    const double ratio = static_cast<double>(picture.w) / picture.h;
    // The longer side is fitted first; the other follows from the ratio and is capped by the view.
    if (picture.w > picture.h) {
        const int h = static_cast<int>(view.w / ratio);
        if (h <= view.h) {
            return {view.w, h};
        }
        return {static_cast<int>(ratio * view.h), view.h};
    }
    // A square picture comes here, its height fitted first.
    const int w = static_cast<int>(ratio * view.h);
    if (w <= view.w) {
        return {w, view.h};
    }
    return {view.w, static_cast<int>(view.w / ratio)};
}

PictureSize fitPictureOnScreen(PictureSize picture, PictureSize view, double scale, bool stretch) {
    const PictureSize design{static_cast<int>(view.w / scale + 0.5),
                             static_cast<int>(view.h / scale + 0.5)};
    // The view in design pixels decides whether the picture shows at natural size: at scale 2, a
    // 100x100 picture in a 300x300 screen view fits the 150x150 design view and is drawn 200x200.
    if (fitPicture(picture, design, stretch) == picture && !stretch) {
        return {static_cast<int>(picture.w * scale + 0.5),
                static_cast<int>(picture.h * scale + 0.5)};
    }
    return fitPicture(picture, view, stretch);
}

std::vector<PictureSize> bitmapSizes(std::span<const std::vector<unsigned char>> files) {
    std::vector<PictureSize> sizes;
    for (const std::vector<unsigned char>& file : files) {
        const std::optional<BitmapFile> bitmap = readBitmapFile(file);
        sizes.push_back(bitmap ? PictureSize{bitmap->width, bitmap->height} : PictureSize{});
    }
    return sizes;
}

StackedPictures stackPictures(std::span<const PictureSize> pictures, PictureSize room, int gap) {
    int widest = 0;
    int height = 0;
    for (const PictureSize& picture : pictures) {
        widest = std::max(widest, picture.w);
        height += picture.h;
    }
    const int gaps = gap * std::max(0, static_cast<int>(pictures.size()) - 1);
    if (widest <= 0 || height <= 0) {
        return {};
    }
    // One scale for all, capped at 1 so that nothing is enlarged: widest 400 and heights totalling
    // 600, two pictures with gap 8 in a 200x408 room give min(1, 0.5, 400/600) = 0.5.
    const double scale = std::min(
        {1.0, static_cast<double>(room.w) / widest, static_cast<double>(room.h - gaps) / height});
    StackedPictures stacked{{static_cast<int>(widest * scale), 0}, {}};
    for (const PictureSize& picture : pictures) {
        const int w = static_cast<int>(picture.w * scale);
        const int h = static_cast<int>(picture.h * scale);
        // A gap comes before every picture but the first, so whole.h ends at the last picture's
        // bottom.
        stacked.whole.h += stacked.places.empty() ? 0 : gap;
        stacked.places.push_back({(stacked.whole.w - w) / 2, stacked.whole.h, w, h});
        stacked.whole.h += h;
    }
    return stacked;
}

}  // namespace platform
