#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace bank::source {

/// Texts of the picture's EXIF block (UTF-8).
struct ExifTexts {
    std::string description;
    std::string artist;
    std::string software;
    std::string copyright;
};

/// An EXIF APP1 block's content: "Exif\0\0" and a little-endian TIFF directory of the texts.
std::vector<unsigned char> exifBlock(const ExifTexts& texts);

/// A progressive JPEG file (JFIF header, then the EXIF block as APP1) of a picture given as
/// top-down rows of R, G, B bytes, `stride` bytes apart, written with libjpeg.
std::vector<unsigned char> encodeProgressiveJpeg(int width, int height,
                                                 std::span<const unsigned char> rgb,
                                                 std::size_t stride, int quality,
                                                 std::span<const unsigned char> exif);

}  // namespace bank::source
