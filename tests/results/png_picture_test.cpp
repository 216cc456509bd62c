/*
 * Builds small two-colour BMP files by hand, converts them with results::pngOfBitmap, and takes
 * the PNG apart with zlib. Every chunk is split off and its CRC checked, the header and palette
 * are compared byte for byte, and the image data is inflated and compared bit by bit with the
 * drawn rows. Input that is not such a bitmap has to give an empty string, and base64 is checked
 * on known padding cases.
 */
#include "results/png_picture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Writes least significant byte first, the order BMP fields use.
void put32(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<unsigned char>(value >> shift));
    }
}

// A two-colour bitmap file, bottom row first, of rows drawn as "#" (colour 1) and "." (colour 0).
std::vector<unsigned char> bitmapOf(const std::vector<std::string>& rows, std::uint32_t zero,
                                    std::uint32_t one) {
    const auto width = static_cast<std::uint32_t>(rows[0].size());
    // BMP rows are padded to whole 4-byte words: a width of 10 gives (10 + 31) / 32 * 4 = 4 bytes.
    const std::uint32_t rowBytes = (width + 31) / 32 * 4;
    // A 14-byte file header, a 40-byte info header, then two 4-byte palette entries.
    const std::uint32_t offset = 14 + 40 + 8;
    std::vector<unsigned char> file = {'B', 'M'};
    put32(file, offset + rowBytes * static_cast<std::uint32_t>(rows.size()));
    put32(file, 0);
    put32(file, offset);
    // Info header fields in order: its size 40, width, a positive height (rows stored bottom
    // first), planes 1 in the low half and 1 bit a pixel in the high half of one value, no
    // compression, image size 0, two resolutions 0, 2 colours used and 0 important.
    for (const std::uint32_t value : {40u, width, static_cast<std::uint32_t>(rows.size()),
                                      1u | 1u << 16, 0u, 0u, 0u, 0u, 2u, 0u}) {
        put32(file, value);
    }
    // A colour given as 0xRRGGBB is written little-endian as blue, green, red, 0, the layout of a
    // BMP palette entry.
    put32(file, zero);
    put32(file, one);
    // Walked from the last drawn row because a positive height puts the bottom row first in the
    // file.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        std::vector<unsigned char> bytes(rowBytes);
        for (std::size_t x = 0; x < row->size(); ++x) {
            if ((*row)[x] == '#') {
                // The leftmost pixel is the highest bit: x = 9 sets 0x80 >> 1 = 0x40 in byte 1.
                bytes[x / 8] = static_cast<unsigned char>(bytes[x / 8] | 0x80 >> (x % 8));
            }
        }
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    return file;
}

// PNG lengths and CRCs are big-endian, unlike the bitmap's fields.
std::uint32_t big32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<unsigned char>(bytes[at + 3]);
}

struct Chunk {
    std::string type;
    std::string data;
};

// The chunks of a PNG file, each checked against its CRC.
std::vector<Chunk> chunksOf(const std::string& png) {
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1A\n");
    std::vector<Chunk> chunks;
    // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so 12 bytes is the
    // least a chunk can take.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t size = big32(png, at);
        // The CRC covers the type and the data but not the length, so the slice starts at the
        // type.
        const std::string typed = png.substr(at + 4, 4 + size);
        const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
        EXPECT_EQ(big32(png, at + 8 + size),
                  crc32(crc32(0, nullptr, 0), bytes, static_cast<uInt>(typed.size())));
        chunks.push_back({typed.substr(0, 4), typed.substr(4)});
        at += 12 + size;
    }
    return chunks;
}

TEST(PngPicture, HoldsTheBitmapsPixelsAndColoursFromTheTop) {
    const std::vector<std::string> rows = {"#........#", ".########.", "..#....#.."};
    const std::string png = results::pngOfBitmap(bitmapOf(rows, 0xFFFFFF, 0x102030));
    const std::vector<Chunk> chunks = chunksOf(png);
    ASSERT_EQ(chunks.size(), 4u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    // Width 10 and height 3 as big-endian words, then bit depth 1, colour type 3 (palette), and
    // zero compression, filter and interlace.
    EXPECT_EQ(chunks[0].data, std::string("\0\0\0\x0A\0\0\0\x03\x01\x03\0\0\0", 13))
        << "10 × 3, one bit a pixel, a palette";
    EXPECT_EQ(chunks[1].type, "PLTE");
    // Palette entry 0 is the bitmap's colour 0 (white) and entry 1 its colour 1, so the pixel bits
    // can be kept as they are.
    EXPECT_EQ(chunks[1].data, "\xFF\xFF\xFF\x10\x20\x30");
    EXPECT_EQ(chunks[2].type, "IDAT");
    EXPECT_EQ(chunks[3].type, "IEND");

    // Three rows of one filter byte plus two bytes for ten one-bit pixels.
    std::string raw(3 * 3, '\0');
    uLongf size = raw.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                         reinterpret_cast<const Bytef*>(chunks[2].data.data()),
                         static_cast<uLong>(chunks[2].data.size())),
              Z_OK);
    ASSERT_EQ(size, raw.size()) << "a filter byte and two bytes a row";
    for (std::size_t y = 0; y < rows.size(); ++y) {
        EXPECT_EQ(raw[3 * y], '\0') << "no filter";
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            // rows[y] is compared with PNG row y, and PNG stores the top row first, so a picture
            // left bottom-up would fail here.
            const int bit = static_cast<unsigned char>(raw[3 * y + 1 + x / 8]) >> (7 - x % 8) & 1;
            EXPECT_EQ(bit, rows[y][x] == '#' ? 1 : 0) << "row " << y << ", pixel " << x;
        }
    }
}

// Both the empty input and five bytes of text give an empty string rather than a broken picture.
TEST(PngPicture, NothingForAnythingButATwoColourBitmap) {
    EXPECT_EQ(results::pngOfBitmap({}), "");
    const std::vector<unsigned char> text = {'n', 'o', 't', 'e', 's'};
    EXPECT_EQ(results::pngOfBitmap(text), "");
}

// The standard alphabet with '=' padding: one byte gives two characters and "==", two give three
// and "=". 0xFFFEFD splits into 63, 63, 59, 61, which is "//79".
TEST(Base64, AsDataUrisCarryIt) {
    EXPECT_EQ(results::base64(""), "");
    EXPECT_EQ(results::base64("f"), "Zg==");
    EXPECT_EQ(results::base64("fo"), "Zm8=");
    EXPECT_EQ(results::base64("foo"), "Zm9v");
    EXPECT_EQ(results::base64("foob"), "Zm9vYg==");
    EXPECT_EQ(results::base64("\xFF\xFE\xFD"), "//79");
}

}  // namespace
