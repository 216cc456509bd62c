#include "platform/bitmap_file.h"

#include <cstdint>

namespace platform {
namespace {

std::uint32_t read32(std::span<const unsigned char> bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t read16(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

}  // namespace

std::optional<BitmapFile> readBitmapFile(std::span<const unsigned char> bytes) {
    constexpr std::size_t Headers = 54;
    constexpr std::int64_t MaxSide = 16384;
    constexpr std::uint32_t Uncompressed = 0;
    if (bytes.size() < Headers || bytes[0] != 'B' || bytes[1] != 'M' || read32(bytes, 14) < 40 ||
        read16(bytes, 28) != 24 || read32(bytes, 30) != Uncompressed) {
        return std::nullopt;
    }
    const auto width = static_cast<std::int32_t>(read32(bytes, 18));
    const auto height = static_cast<std::int32_t>(read32(bytes, 22));
    const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
    if (width <= 0 || width > MaxSide || rows == 0 || rows > MaxSide) {
        return std::nullopt;
    }
    const std::int64_t rowBytes = (static_cast<std::int64_t>(width) * 3 + 3) / 4 * 4;
    const std::uint32_t offset = read32(bytes, 10);
    if (offset < Headers || offset + rowBytes * rows > static_cast<std::int64_t>(bytes.size())) {
        return std::nullopt;
    }
    return BitmapFile{width, static_cast<int>(rows), height > 0, bytes.data() + offset, rowBytes};
}

}  // namespace platform
