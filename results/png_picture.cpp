/*
 * Turns a two-colour bitmap file into a palette PNG and turns bytes into base64 text. pngOfBitmap
 * reads the bitmap through platform::readBitmapFile and accepts only one bit per pixel. It then
 * writes the PNG signature and the IHDR, PLTE, IDAT and IEND chunks in the order PNG requires. The
 * header, palette and pixels helpers each return only a chunk's data, and appendChunk wraps that
 * data with its length and CRC. base64 works on its own, on any bytes.
 */
#include "results/png_picture.h"

#include <zlib.h>

#include <cstdint>
#include <string_view>

#include "platform/bitmap_file.h"

namespace results {
namespace {

constexpr std::string_view Signature = "\x89PNG\r\n\x1A\n";
constexpr unsigned char BitDepth = 1;
constexpr unsigned char PaletteColours = 3;  // the colour type of an image with a palette
constexpr unsigned char NoFilter = 0;

// Writes the most significant byte first, as PNG stores every integer: 300 becomes 00 00 01 2C.
void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>(value >> shift & 0xFF);
    }
}

// The length counts only the data, while the CRC covers the type and the data together, as PNG
// requires; crc32(0, nullptr, 0) gives zlib's starting value.
void appendChunk(std::string& out, std::string_view type, std::string_view data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    out += typed;
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
    appendBigEndian(out, static_cast<std::uint32_t>(
                             crc32(crc32(0, nullptr, 0), bytes, static_cast<uInt>(typed.size()))));
}

std::string header(const platform::BitmapFile& bitmap) {
    std::string data;
    appendBigEndian(data, static_cast<std::uint32_t>(bitmap.width));
    appendBigEndian(data, static_cast<std::uint32_t>(bitmap.height));
    // Bit depth 1 and colour type 3, then compression, filter and interlace methods, all 0:
    // deflate, the standard filters and no interlacing.
    data += {static_cast<char>(BitDepth), static_cast<char>(PaletteColours), 0, 0, 0};
    return data;
}

// Each entry takes red, green and blue from bits 16–23, 8–15 and 0–7, so a pixel's bit indexes the
// same colour that it did in the bitmap.
std::string palette(const platform::BitmapFile& bitmap) {
    std::string data;
    for (const std::uint32_t colour : bitmap.colours) {
        data += {static_cast<char>(colour >> 16 & 0xFF), static_cast<char>(colour >> 8 & 0xFF),
                 static_cast<char>(colour & 0xFF)};
    }
    return data;
}

// The rows from the top, each after its filter byte, deflated.
std::string pixels(const platform::BitmapFile& bitmap) {
    // Whole bytes per row: a width of 10 pixels takes (10 + 7) / 8 = 2 bytes, and the unused bits
    // of the last byte are copied as read.
    const auto rowBytes = static_cast<std::size_t>((bitmap.width + 7) / 8);
    std::string raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) {
        raw += static_cast<char>(NoFilter);
        raw.append(reinterpret_cast<const char*>(bitmap.row(y)), rowBytes);
    }
    // compressBound gives room for the worst case; compress2 writes the real size back into
    // `size`, and resize keeps only that much.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string deflated(size, '\0');
    compress2(reinterpret_cast<Bytef*>(deflated.data()), &size,
              reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
              Z_BEST_COMPRESSION);
    deflated.resize(size);
    return deflated;
}

}  // namespace

std::string pngOfBitmap(std::span<const unsigned char> bitmapFile) {
    const std::optional<platform::BitmapFile> bitmap = platform::readBitmapFile(bitmapFile);
    // An empty string is the "not a two-colour bitmap" answer that the header promises.
    if (!bitmap || bitmap->bitsPerPixel != 1) {
        return {};
    }
    std::string png(Signature);
    appendChunk(png, "IHDR", header(*bitmap));
    appendChunk(png, "PLTE", palette(*bitmap));
    appendChunk(png, "IDAT", pixels(*bitmap));
    appendChunk(png, "IEND", "");
    return png;
}

// Every 3 input bytes make 4 six-bit digits; a last group of 1 or 2 bytes ends with "==" or "=":
// "M" (0x4D) gives group 0x4D0000, digits 19 and 16, "TQ==".
std::string base64(std::string_view bytes) {
    constexpr std::string_view Digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // (n + 2) / 3 * 4 is the exact output length, padding included.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
        if (left > 1) {
            group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        if (left > 2) {
            group |= static_cast<unsigned char>(bytes[i + 2]);
        }
        out += Digits[group >> 18 & 63];
        out += Digits[group >> 12 & 63];
        out += left > 1 ? Digits[group >> 6 & 63] : '=';
        out += left > 2 ? Digits[group & 63] : '=';
    }
    return out;
}

}  // namespace results
