/*
 * Builds 24-bit, palette-free bitmap files in memory from top-down 0xRRGGBB pixels, and rewrites
 * any file platform::readBitmapFile accepts into that same form so tests can compare files by
 * their pixels. bitmapFile fills both headers with little-endian fields through put32, then writes
 * the rows bottom-up.
 */
#include "tests/support/bitmap_file.h"

#include "platform/bitmap_file.h"

namespace testsupport {
namespace {

// The 14-byte file header plus the 40-byte information header; pixel data starts right after them.
constexpr std::size_t HeadersBytes = 54;

// Writes value little-endian into four bytes from at onwards; the caller has already sized file to
// hold them.
void put32(std::vector<unsigned char>& file, std::size_t at, std::uint32_t value) {
    for (int byte = 0; byte < 4; ++byte) {
        file[at + byte] = static_cast<unsigned char>(value >> (8 * byte));
    }
}

}  // namespace

std::vector<unsigned char> bitmapFile(int width, int height,
                                      const std::vector<std::uint32_t>& rgb) {
    // Each row is padded to a multiple of four bytes: width 5 needs 15 bytes and is rounded up to
    // 16.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    std::vector<unsigned char> file(HeadersBytes + rowBytes * height, 0);
    file[0] = 'B';
    file[1] = 'M';
    put32(file, 2, static_cast<std::uint32_t>(file.size()));
    put32(file, 10, HeadersBytes);
    put32(file, 14, 40);  // the information header's size
    put32(file, 18, static_cast<std::uint32_t>(width));
    put32(file, 22, static_cast<std::uint32_t>(height));  // positive: bottom-up rows
    file[26] = 1;                                         // planes
    file[28] = 24;                                        // bits per pixel
    for (int y = 0; y < height; ++y) {
        // Input row y is stored as file row height-1-y, so the top row comes last.
        unsigned char* row = file.data() + HeadersBytes + rowBytes * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            // rgb must hold width*height colours; the index is not checked.
            const std::uint32_t colour = rgb[static_cast<std::size_t>(y * width + x)];
            // Stored blue, green, red: 0x112233 is written as 0x33, 0x22, 0x11.
            row[3 * x] = static_cast<unsigned char>(colour);
            row[3 * x + 1] = static_cast<unsigned char>(colour >> 8);
            row[3 * x + 2] = static_cast<unsigned char>(colour >> 16);
        }
    }
    return file;
}

std::vector<unsigned char> trueColourCopy(std::span<const unsigned char> file) {
    const auto bitmap = platform::readBitmapFile(file);
    if (!bitmap) {
        // A file that cannot be read gives an empty vector, not an exception.
        return {};
    }
    std::vector<std::uint32_t> rgb;
    for (int y = 0; y < bitmap->height; ++y) {
        for (int x = 0; x < bitmap->width; ++x) {
            rgb.push_back(bitmap->colour(bitmap->row(y), x));
        }
    }
    return bitmapFile(bitmap->width, bitmap->height, rgb);
}

}  // namespace testsupport
