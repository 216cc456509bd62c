/*
 * Reads the fixed-offset fields of a bitmap file's headers out of raw bytes, so tests can check
 * the bank's pictures against them.
 */
#pragma once

#include <cstdint>
#include <span>

// The fields of a Windows bitmap file's headers that the bank's pictures are checked against.
struct BitmapHeader {
    bool signature = false;  // "BM"
    std::uint32_t fileSize = 0;
    std::uint32_t pixelOffset = 0;
    std::uint32_t infoSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;  // positive: rows stored bottom-up
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t paletteColours = 0;
};

inline std::uint32_t read32(std::span<const unsigned char> bytes, std::size_t at) {
    // Little-endian. The top byte is widened to 32 bits before its shift by 24, since a byte
    // promoted to int and shifted that far could reach the sign bit.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

inline BitmapHeader readBitmapHeader(std::span<const unsigned char> bytes) {
    // Fewer bytes than the two headers take give an all-zero header whose signature is false, so
    // every check on it fails instead of reading past the end.
    if (bytes.size() < 54) {
        return {};
    }
    return {bytes[0] == 'B' && bytes[1] == 'M',
            read32(bytes, 2),
            read32(bytes, 10),
            read32(bytes, 14),
            static_cast<std::int32_t>(read32(bytes, 18)),
            static_cast<std::int32_t>(read32(bytes, 22)),
            static_cast<std::uint16_t>(bytes[28] | bytes[29] << 8),
            read32(bytes, 30),
            read32(bytes, 46)};
}
