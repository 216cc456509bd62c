#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

/// The pixels of an uncompressed Windows bitmap file, read in place: 24 bits a pixel (blue,
/// green, red), or 1 bit a pixel with a two-colour table (the leftmost pixel in the highest bit);
/// each row padded to 4 bytes.
struct BitmapFile {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;                   ///< 24 or 1.
    std::array<std::uint32_t, 2> colours{};  ///< A 1-bit bitmap's colour table, as 0xRRGGBB.
    bool bottomUp = true;                    ///< The bottom row is stored first.
    const unsigned char* rows = nullptr;     ///< The first stored row.
    std::ptrdiff_t rowBytes = 0;

    /// Row y counted from the top.
    const unsigned char* row(int y) const {
        return rows + rowBytes * (bottomUp ? height - 1 - y : y);
    }

    /// A 1-bit bitmap's pixel x of a row: its place in the colour table.
    static int colourIndex(const unsigned char* row, int x) {
        return row[x >> 3] >> (7 - (x & 7)) & 1;
    }

    /// The colour of pixel x of a row, as 0xRRGGBB.
    std::uint32_t colour(const unsigned char* row, int x) const {
        if (bitsPerPixel == 1) {
            return colours[colourIndex(row, x)];
        }
        const unsigned char* pixel = row + 3 * x;
        return std::uint32_t{pixel[2]} << 16 | std::uint32_t{pixel[1]} << 8 | pixel[0];
    }
};

/// The bitmap the bytes hold; nothing for any other form, sides beyond 16384 pixels, or data
/// too short for what its header says.
std::optional<BitmapFile> readBitmapFile(std::span<const unsigned char> bytes);

}  // namespace platform
