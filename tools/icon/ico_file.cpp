#include "tools/icon/ico_file.h"

#include <QBuffer>
#include <cstdint>
#include <stdexcept>

namespace icon {
namespace {

void put(std::vector<unsigned char>& bytes, std::uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte) {
        bytes.push_back(static_cast<unsigned char>(value >> (8 * byte)));
    }
}

std::vector<unsigned char> png(const QImage& picture) {
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        throw std::runtime_error("cannot encode an icon as PNG");
    }
    return {file.begin(), file.end()};
}

// An icon's bitmap: its information header (of twice the height: the colours, then the mask),
// bottom-up rows of blue, green, red and alpha, then the mask, 1 where the picture is clear.
std::vector<unsigned char> bitmap(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int size = argb.width();
    std::vector<unsigned char> bytes;
    put(bytes, 40, 4);
    put(bytes, static_cast<std::uint32_t>(size), 4);
    put(bytes, static_cast<std::uint32_t>(2 * size), 4);
    put(bytes, 1, 2);   // planes
    put(bytes, 32, 2);  // bits per pixel
    for (int field = 0; field < 6; ++field) {
        put(bytes, 0, 4);  // uncompressed, sizes, resolution and colours left to the reader
    }
    for (int y = size - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            put(bytes, row[x], 4);  // 0xAARRGGBB, little-endian: blue, green, red, alpha
        }
    }
    const int maskRowBytes = (size + 31) / 32 * 4;
    for (int y = size - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        std::vector<unsigned char> mask(static_cast<std::size_t>(maskRowBytes), 0);
        for (int x = 0; x < size; ++x) {
            if (qAlpha(row[x]) == 0) {
                mask[static_cast<std::size_t>(x / 8)] |=
                    static_cast<unsigned char>(0x80 >> (x % 8));
            }
        }
        bytes.insert(bytes.end(), mask.begin(), mask.end());
    }
    return bytes;
}

}  // namespace

std::vector<unsigned char> icoFile(const std::vector<QImage>& pictures) {
    constexpr std::uint32_t Header = 6;
    constexpr std::uint32_t Entry = 16;
    std::vector<std::vector<unsigned char>> images;
    for (const QImage& picture : pictures) {
        images.push_back(picture.width() >= 256 ? png(picture) : bitmap(picture));
    }
    std::vector<unsigned char> file;
    put(file, 0, 2);
    put(file, 1, 2);  // an icon, not a cursor
    put(file, static_cast<std::uint32_t>(images.size()), 2);
    auto offset = static_cast<std::uint32_t>(Header + Entry * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = pictures[i].width();
        put(file, size >= 256 ? 0 : static_cast<std::uint32_t>(size), 1);  // 0 stands for 256
        put(file, size >= 256 ? 0 : static_cast<std::uint32_t>(size), 1);
        put(file, 0, 1);   // no palette
        put(file, 0, 1);   // reserved
        put(file, 1, 2);   // planes
        put(file, 32, 2);  // bits per pixel
        put(file, static_cast<std::uint32_t>(images[i].size()), 4);
        put(file, offset, 4);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const std::vector<unsigned char>& image : images) {
        file.insert(file.end(), image.begin(), image.end());
    }
    return file;
}

}  // namespace icon
