#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace testsupport {

/// A 24-bit bottom-up Windows bitmap file without a palette, of top-down pixels given as
/// 0xRRGGBB.
std::vector<unsigned char> bitmapFile(int width, int height, const std::vector<std::uint32_t>& rgb);

/// The same pixels as the bitmap file `file` (1-bit, say), as bitmapFile() writes them; empty when
/// `file` is no bitmap.
std::vector<unsigned char> trueColourCopy(std::span<const unsigned char> file);

}  // namespace testsupport
