#include "platform/qt/image_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/bitmap_file.h"
#include "platform/compressed_bitmap.h"
#include "platform/jpeg_decoder.h"
#include "platform/picture_fit.h"

namespace platform::qt {
namespace {

QRgb opaque(std::uint32_t rgb) {
    return 0xFF000000u | rgb;
}

// Whole-pixel scaling of one side: each shown pixel takes the source pixel under its centre.
std::vector<int> sourcePositions(int sourceLength, int shownLength) {
    std::vector<int> positions(shownLength);
    for (int i = 0; i < shownLength; ++i) {
        positions[i] = static_cast<int>((2 * static_cast<std::int64_t>(i) + 1) * sourceLength /
                                        (2 * shownLength));
    }
    return positions;
}

// The picture of `source` pixels at `size` in `format`: `rowAt(y)` gives source row y from the
// top, `pixelAt(row, x)` the value to store for pixel x of such a row.
template <typename Pixel, typename RowAt, typename PixelAt>
QImage sample(PictureSize source, PictureSize size, QImage::Format format, RowAt rowAt,
              PixelAt pixelAt) {
    QImage image(size.w, size.h, format);
    const std::vector<int> columns = sourcePositions(source.w, size.w);
    const std::vector<int> rows = sourcePositions(source.h, size.h);
    for (int y = 0; y < size.h; ++y) {
        const unsigned char* sourceRow = rowAt(rows[y]);
        auto* row = reinterpret_cast<Pixel*>(image.scanLine(y));
        for (int x = 0; x < size.w; ++x) {
            row[x] = pixelAt(sourceRow, columns[x]);
        }
    }
    return image;
}

// The bitmap for a view of `view` pixels of the screen, `scale` of them to a design pixel, by the
// display rule; with `transparent`, pixels of exactly the bottom-left pixel's colour become
// see-through. Black print on a see-through ground is kept as its coverage alone, a quarter of
// the memory, drawn as the same pixels.
QImage sampleBitmap(const BitmapFile& bitmap, QSize view, double scale, bool stretch,
                    bool transparent) {
    const PictureSize source{bitmap.width, bitmap.height};
    const PictureSize size =
        fitPictureOnScreen(source, {view.width(), view.height()}, scale, stretch);
    const std::uint32_t key = bitmap.colour(bitmap.row(bitmap.height - 1), 0);
    const auto shown = [&](std::uint32_t rgb) -> QRgb {
        return transparent && rgb == key ? 0 : opaque(rgb);
    };
    const auto rowAt = [&](int y) { return bitmap.row(y); };
    if (bitmap.bitsPerPixel == 1) {
        const QRgb colours[2] = {shown(bitmap.colours[0]), shown(bitmap.colours[1])};
        const auto index = [](const unsigned char* row, int x) {
            return BitmapFile::colourIndex(row, x);
        };
        const bool blackOrClear = ((colours[0] | colours[1]) & RGB_MASK) == 0;
        if (blackOrClear) {
            const unsigned char coverage[2] = {static_cast<unsigned char>(qAlpha(colours[0])),
                                               static_cast<unsigned char>(qAlpha(colours[1]))};
            return sample<unsigned char>(
                source, size, QImage::Format_Alpha8, rowAt,
                [&](const unsigned char* row, int x) { return coverage[index(row, x)]; });
        }
        return sample<QRgb>(
            source, size, QImage::Format_ARGB32_Premultiplied, rowAt,
            [&](const unsigned char* row, int x) { return colours[index(row, x)]; });
    }
    return sample<QRgb>(
        source, size, QImage::Format_ARGB32_Premultiplied, rowAt,
        [&](const unsigned char* row, int x) { return shown(bitmap.colour(row, x)); });
}

// A decoded JPEG at `view`'s size by the display rule, opaque.
QImage sampleJpeg(const DecodedJpeg& jpeg, QSize view, bool stretch) {
    const PictureSize source{jpeg.width, jpeg.height};
    return sample<QRgb>(
        source, fitPicture(source, {view.width(), view.height()}, stretch),
        QImage::Format_ARGB32_Premultiplied,
        [&](int y) { return jpeg.rgb.data() + 3L * jpeg.width * y; },
        [](const unsigned char* row, int x) {
            const unsigned char* pixel = row + 3 * x;
            return qRgb(pixel[0], pixel[1], pixel[2]);
        });
}

}  // namespace

ImageView::ImageView(const Picture& picture, QSize size, QWidget* parent) : QWidget(parent) {
    setPicture(picture, size);
}

void ImageView::setPicture(const Picture& picture, QSize size) {
    picture_ = picture;
    // Resized first, so that the picture is made ready once, for its own size.
    preparedFor_ = size;
    resize(size);
    if (picture_.whileShown) {
        release();
    } else {
        prepare();
    }
    update();
}

void ImageView::prepare() {
    preparedFor_ = size();
    shown_ = QImage();
    decoded_ = picture_.format != PictureFormat::Jpeg;
    if (picture_.format == PictureFormat::CompressedBitmap) {
        // Decompressed for this only: the view keeps nothing but its drawn copy.
        prepareBitmap(decompressBitmap(picture_.bytes));
    } else if (picture_.format == PictureFormat::Bitmap) {
        prepareBitmap(picture_.bytes);
    }
}

void ImageView::prepareBitmap(std::span<const unsigned char> file) {
    if (const std::optional<BitmapFile> bitmap = readBitmapFile(file)) {
        // Sampled for the screen's own pixels, straight from the full picture: at a display scale
        // above 1 the print stays as sharp as the screen can show it.
        const qreal ratio = devicePixelRatioF();
        const QSize device(static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
        shown_ = sampleBitmap(*bitmap, device, ratio, picture_.stretch, picture_.transparent);
        shown_.setDevicePixelRatio(ratio);
    }
}

void ImageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->size() == preparedFor_) {
        return;
    }
    if (picture_.whileShown) {
        release();
    } else {
        prepare();
    }
}

void ImageView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (picture_.whileShown) {
        release();
    }
}

void ImageView::release() {
    preparedFor_ = size();
    shown_ = QImage();
    decoded_ = false;
}

void ImageView::paintEvent(QPaintEvent*) {
    if (!decoded_ && picture_.format != PictureFormat::Jpeg) {
        prepare();
    }
    if (!decoded_ && picture_.format == PictureFormat::Jpeg) {
        // Decoded on first drawing, then kept; the title picture is drawn opaque.
        decoded_ = true;
        const DecodedJpeg jpeg = decodeJpeg(picture_.bytes);
        if (jpeg.ok()) {
            shown_ = sampleJpeg(jpeg, size(), picture_.stretch);
        }
    }
    if (!shown_.isNull()) {
        QPainter(this).drawImage(0, 0, shown_);
    }
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    pressed_ = static_cast<bool>(clicked);
    event->setAccepted(pressed_);
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    if (!clicked) {
        event->ignore();
        return;
    }
    // A click is a press and a release on the view: a press held back is none.
    if (std::exchange(pressed_, false) && rect().contains(event->position().toPoint())) {
        clicked();
    }
}

}  // namespace platform::qt
