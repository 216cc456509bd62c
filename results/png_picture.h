#pragma once

#include <span>
#include <string>
#include <string_view>

namespace results {

/// A two-colour Windows bitmap file (as the question bank carries its pictures, decompressed) as
/// a PNG file of the same pixels and colours, for the page to carry in itself; empty for any
/// other bytes.
std::string pngOfBitmap(std::span<const unsigned char> bitmapFile);

/// The bytes in base64, as a data URI carries them.
std::string base64(std::string_view bytes);

}  // namespace results
