#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace platform {

/// The pixels of an uncompressed 24-bit Windows bitmap file, read in place: rows of 3-byte pixels
/// in blue, green, red order, each row padded to 4 bytes.
struct BitmapFile {
    int width = 0;
    int height = 0;
    bool bottomUp = true;                 ///< The bottom row is stored first.
    const unsigned char* rows = nullptr;  ///< The first stored row.
    std::ptrdiff_t rowBytes = 0;

    /// Row y counted from the top.
    const unsigned char* row(int y) const {
        return rows + rowBytes * (bottomUp ? height - 1 - y : y);
    }
};

/// The bitmap the bytes hold; nothing for any other form, sides beyond 16384 pixels, or data
/// too short for what its header says.
std::optional<BitmapFile> readBitmapFile(std::span<const unsigned char> bytes);

}  // namespace platform
