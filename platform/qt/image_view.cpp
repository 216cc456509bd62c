#include "platform/qt/image_view.h"

#include <QPainter>
#include <QResizeEvent>
#include <cstdint>
#include <optional>

#include "platform/bitmap_file.h"
#include "platform/jpeg_decoder.h"
#include "platform/memory_pages.h"
#include "platform/picture_fit.h"

namespace platform::qt {
namespace {

// Rows of 3-byte pixels, top-down, in the byte order of their source.
struct PixelRows {
    int width = 0;
    int height = 0;
    const unsigned char* first = nullptr;  ///< The top row.
    std::ptrdiff_t stride = 0;             ///< From one row to the next one down.
    bool bgr = false;

    const unsigned char* pixel(int x, int y) const { return first + stride * y + 3 * x; }
    QRgb rgb(int x, int y) const {
        const unsigned char* p = pixel(x, y);
        return bgr ? qRgb(p[2], p[1], p[0]) : qRgb(p[0], p[1], p[2]);
    }
};

// A bitmap file's rows, top-down.
PixelRows rowsOf(const BitmapFile& bitmap) {
    return {bitmap.width, bitmap.height, bitmap.row(0),
            bitmap.bottomUp ? -bitmap.rowBytes : bitmap.rowBytes, true};
}

// The picture at `size` by whole pixels (each target pixel takes the source pixel under its
// centre); pixels of exactly `key`'s colour become see-through.
QImage sample(const PixelRows& source, PictureSize size, std::optional<QRgb> key) {
    QImage image(size.w, size.h, QImage::Format_ARGB32_Premultiplied);
    std::vector<int> columns(size.w);
    for (int x = 0; x < size.w; ++x) {
        columns[x] =
            static_cast<int>((2 * static_cast<std::int64_t>(x) + 1) * source.width / (2 * size.w));
    }
    for (int y = 0; y < size.h; ++y) {
        const int sourceRow =
            static_cast<int>((2 * static_cast<std::int64_t>(y) + 1) * source.height / (2 * size.h));
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.w; ++x) {
            const QRgb colour = source.rgb(columns[x], sourceRow);
            row[x] = key && colour == *key ? 0 : colour;
        }
    }
    return image;
}

PictureSize shownSize(const PixelRows& source, QSize view, bool stretch) {
    return fitPicture({source.width, source.height}, {view.width(), view.height()}, stretch);
}

}  // namespace

ImageView::ImageView(const Picture& picture, QSize size, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    resize(size);
    prepare();
}

void ImageView::prepare() {
    preparedFor_ = size();
    shown_ = QImage();
    decoded_ = false;
    if (picture_.format != PictureFormat::Bitmap) {
        return;
    }
    decoded_ = true;
    const std::optional<BitmapFile> bitmap = readBitmapFile(picture_.bytes);
    if (!bitmap) {
        return;
    }
    const PixelRows rows = rowsOf(*bitmap);
    std::optional<QRgb> key;
    if (picture_.transparent) {
        key = rows.rgb(0, rows.height - 1);
    }
    shown_ = sample(rows, shownSize(rows, size(), picture_.stretch), key);
    // The view draws from its sampled copy, so the embedded bitmap need not stay in memory.
    if (picture_.embedded) {
        releaseEmbeddedPages(picture_.bytes);
    }
}

void ImageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->size() != preparedFor_) {
        prepare();
    }
}

void ImageView::paintEvent(QPaintEvent*) {
    if (!decoded_ && picture_.format == PictureFormat::Jpeg) {
        // Decoded on first drawing, then kept; the title picture is drawn opaque.
        decoded_ = true;
        const DecodedJpeg jpeg = decodeJpeg(picture_.bytes);
        if (jpeg.ok()) {
            const PixelRows rows{jpeg.width, jpeg.height, jpeg.rgb.data(), 3L * jpeg.width, false};
            shown_ = sample(rows, shownSize(rows, size(), picture_.stretch), std::nullopt);
        }
    }
    if (!shown_.isNull()) {
        QPainter(this).drawImage(0, 0, shown_);
    }
}

}  // namespace platform::qt
