/*
 * Builds a complete 24-bit BMP file in memory. It sizes a zeroed buffer for the two headers and
 * the padded pixel rows, writes the header fields little-endian through put16 and put32, then
 * copies the rows bottom-up, swapping red and blue.
 */
#include "tools/bank/bmp_writer.h"

#include <cstdint>

namespace bank::source {
namespace {

// Stores the value little-endian at offset `at`; the caller must have sized `out` to hold every
// byte written.
void put16(std::vector<unsigned char>& out, std::size_t at, std::uint16_t value) {
    out[at] = static_cast<unsigned char>(value);
    out[at + 1] = static_cast<unsigned char>(value >> 8);
}

void put32(std::vector<unsigned char>& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

}  // namespace

std::vector<unsigned char> encodeBmp(int width, int height, std::span<const unsigned char> rgb,
                                     std::size_t stride) {
    constexpr std::size_t FileHeader = 14;
    constexpr std::size_t InfoHeader = 40;
    // Each row is padded to a multiple of 4 bytes: width 5 gives 15 bytes, and (15 + 3) / 4 * 4 =
    // 16.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const std::size_t pixelBytes = rowBytes * height;
    // Zero-filled, so row padding and the header fields left unset, such as compression, stay
    // zero.
    std::vector<unsigned char> out(FileHeader + InfoHeader + pixelBytes, 0);

    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, static_cast<std::uint32_t>(out.size()));
    put32(out, 10, FileHeader + InfoHeader);
    put32(out, 14, InfoHeader);
    put32(out, 18, static_cast<std::uint32_t>(width));
    put32(out, 22, static_cast<std::uint32_t>(height));  // positive: bottom-up rows
    put16(out, 26, 1);                                   // planes
    put16(out, 28, 24);                                  // bits per pixel
    put32(out, 34, static_cast<std::uint32_t>(pixelBytes));
    put32(out, 38, 3780);  // 96 dots per inch, in dots per metre
    put32(out, 42, 3780);

    for (int row = 0; row < height; ++row) {
        // Output row 0 is the picture's bottom, so it comes from top-down source row height − 1.
        const unsigned char* source = rgb.data() + stride * (height - 1 - row);
        unsigned char* target = out.data() + FileHeader + InfoHeader + rowBytes * row;
        for (int x = 0; x < width; ++x) {
            // BMP keeps each pixel as B, G, R, so the first and third bytes trade places.
            target[3 * x] = source[3 * x + 2];
            target[3 * x + 1] = source[3 * x + 1];
            target[3 * x + 2] = source[3 * x];
        }
    }
    return out;
}

}  // namespace bank::source
