#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace bank::source {

/// A 24-bit Windows bitmap file (bottom-up rows padded to 4 bytes, no palette) of a picture
/// given as top-down rows of R, G, B bytes, `stride` bytes apart.
std::vector<unsigned char> encodeBmp(int width, int height, std::span<const unsigned char> rgb,
                                     std::size_t stride);

}  // namespace bank::source
