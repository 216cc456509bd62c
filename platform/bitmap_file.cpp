/*
 * Checks a bitmap file's headers and returns a BitmapFile whose pointers lie inside the given
 * bytes, so those bytes must outlive it. For a 1-bit file, twoColours also reads the colour table.
 */
#include "platform/bitmap_file.h"

namespace platform {
namespace {

// The 14-byte file header plus the smallest accepted 40-byte information header.
constexpr std::size_t Headers = 54;

std::uint32_t read32(std::span<const unsigned char> bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t read16(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// A 1-bit bitmap's two colours, stored as blue, green, red and a spare byte after the headers
// (the information header's size says where they start).
std::optional<std::array<std::uint32_t, 2>> twoColours(std::span<const unsigned char> bytes,
                                                       std::uint32_t offset) {
    // The table follows the information header, whose size is stored at offset 14: size 40 puts it
    // at 54. A used count of 0 means the default, two for 1 bit, and both entries must end by the
    // pixel offset.
    const std::size_t table = 14 + std::size_t{read32(bytes, 14)};
    const std::uint32_t used = read32(bytes, 46);
    if ((used != 0 && used != 2) || table + 8 > offset) {
        return std::nullopt;
    }
    std::array<std::uint32_t, 2> colours{};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t at = table + 4 * i;
        colours[i] =
            std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 1]} << 8 | bytes[at];
    }
    return colours;
}

}  // namespace

std::optional<BitmapFile> readBitmapFile(std::span<const unsigned char> bytes) {
    constexpr std::int64_t MaxSide = 16384;
    constexpr std::uint32_t Uncompressed = 0;
    if (bytes.size() < Headers || bytes[0] != 'B' || bytes[1] != 'M' || read32(bytes, 14) < 40 ||
        read32(bytes, 30) != Uncompressed) {
        return std::nullopt;
    }
    const int bits = read16(bytes, 28);
    const auto width = static_cast<std::int32_t>(read32(bytes, 18));
    const auto height = static_cast<std::int32_t>(read32(bytes, 22));
    // A negative height marks a top-down file: -100 gives 100 rows and bottomUp false.
    const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
    if ((bits != 24 && bits != 1) || width <= 0 || width > MaxSide || rows == 0 || rows > MaxSide) {
        return std::nullopt;
    }
    // Rows round up to whole 32-bit words: width 10 at 24 bits is (240+31)/32*4 = 32 bytes, and at
    // 1 bit (10+31)/32*4 = 4.
    const std::int64_t rowBytes = (static_cast<std::int64_t>(width) * bits + 31) / 32 * 4;
    const std::uint32_t offset = read32(bytes, 10);
    // In 64 bits, so a large offset or side cannot wrap past the size check.
    if (offset < Headers || offset + rowBytes * rows > static_cast<std::int64_t>(bytes.size())) {
        return std::nullopt;
    }
    BitmapFile bitmap{width,      static_cast<int>(rows), bits,    {},
                      height > 0, bytes.data() + offset,  rowBytes};
    if (bits == 1) {
        const auto colours = twoColours(bytes, offset);
        if (!colours) {
            return std::nullopt;
        }
        bitmap.colours = *colours;
    }
    return bitmap;
}

}  // namespace platform
