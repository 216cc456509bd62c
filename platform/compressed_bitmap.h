#pragma once

#include <span>
#include <vector>

namespace platform {

/// The Windows bitmap file that a zlib stream holds, as the executable carries its pictures;
/// empty when the stream is damaged or truncated, holds anything but one bitmap file of the size
/// its header gives, or that size is beyond any picture of the program (64 MiB).
std::vector<unsigned char> decompressBitmap(std::span<const unsigned char> compressed);

}  // namespace platform
