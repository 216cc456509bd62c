#pragma once

#include <span>
#include <string>
#include <vector>

namespace platform {

/// A decoded JPEG picture: 24-bit RGB rows, top-down, 3 × width bytes each.
struct DecodedJpeg {
    int width = 0;
    int height = 0;
    int components = 0;  ///< Colour components in the file (3 for a colour picture).
    bool progressive = false;
    std::vector<unsigned char> rgb;
    std::string error;  ///< Why decoding failed; empty on success.

    bool ok() const { return error.empty(); }
};

/// Decodes a whole JPEG file at full size to 24-bit RGB with libjpeg: floating-point inverse
/// DCT, fancy upsampling and block smoothing, every scan of a progressive file read first.
/// Corrupt or truncated data gives an empty picture with the error instead of ending the program.
DecodedJpeg decodeJpeg(std::span<const unsigned char> bytes);

/// Starts decoding `bytes` as decodeJpeg() does on a worker thread of its own, so that the work
/// overlaps the rest of start-up: the next decodeJpeg() of the same bytes takes the result,
/// waiting for it if need be, and nothing else is shared with the worker. Ask for it from the
/// thread that started it. When no thread can be started, nothing is.
void decodeJpegAhead(std::span<const unsigned char> bytes);

}  // namespace platform
