#pragma once

#include <cstdint>
#include <vector>

namespace testsupport {

/// A 24-bit bottom-up Windows bitmap file without a palette, the form of the bank's pictures, of
/// top-down pixels given as 0xRRGGBB.
std::vector<unsigned char> bitmapFile(int width, int height, const std::vector<std::uint32_t>& rgb);

}  // namespace testsupport
