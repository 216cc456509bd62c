// Decompressing the pictures as the program carries them: a damaged stream, or one that holds
// anything but one whole bitmap file, gives nothing rather than a part of a picture.
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <vector>

#include "data/bank.h"
#include "platform/compressed_bitmap.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes compressed(const Bytes& bytes) {
    // compressBound gives the most bytes the output can need; compress2 at level 9 then sets size
    // to what it wrote, and the buffer is cut to that.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    Bytes out(size);
    compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), 9);
    out.resize(size);
    return out;
}

Bytes carried(int question) {
    // The question picture as the program carries it, a compressed stream, unlike the whole file
    // that questionBitmap gives.
    const auto picture = bank::questionPicture(bank::firstTest(), question);
    return {picture.begin(), picture.end()};
}

// Overwrites the little-endian file-size field at byte offset 2 of a bitmap file: 1u << 30 gives
// the bytes 00 00 00 40.
void putSize(Bytes& file, std::uint32_t size) {
    for (int byte = 0; byte < 4; ++byte) {
        file[2 + byte] = static_cast<unsigned char>(size >> (8 * byte));
    }
}

TEST(CompressedBitmap, GivesTheWholeFileItHolds) {
    const Bytes file = bank::questionBitmap(bank::firstTest(), 5);
    ASSERT_GT(file.size(), 62u);
    // Round trip through this file's own compressor, independent of the carried data.
    EXPECT_EQ(platform::decompressBitmap(compressed(file)), file);
}

TEST(CompressedBitmap, GivesNothingForDamagedOrIncompleteData) {
    const Bytes file = bank::questionBitmap(bank::firstTest(), 11);
    // Each case builds its input in a lambda, so every damaged variant starts from its own fresh
    // copy.
    const struct {
        const char* what;
        std::function<Bytes()> data;
    } cases[] = {
        {"nothing", [] { return Bytes(); }},
        {"half the stream",
         [] {
             Bytes c = carried(11);
             c.resize(c.size() / 2);
             return c;
         }},
        {"all but the check at the end",
         [] {
             Bytes c = carried(11);
             // Drops the four bytes that end a zlib stream, its Adler-32 check, so the data may
             // still inflate but cannot be verified.
             c.resize(c.size() - 4);
             return c;
         }},
        {"a byte changed in the middle",
         [] {
             Bytes c = carried(11);
             c[c.size() / 2] ^= 0x5A;
             return c;
         }},
        {"the check at the end changed",
         [] {
             Bytes c = carried(11);
             c.back() ^= 1;
             return c;
         }},
        {"a byte after the stream",
         [] {
             Bytes c = carried(11);
             c.push_back(0);
             return c;
         }},
        {"no zlib stream", [file] { return file; }},
        {"a stream of text",
         [] {
             // A valid stream whose content begins like a bitmap but is far too short to be one.
             return compressed(Bytes{'B', 'M', 'a', 'b', 'c'});
         }},
        {"a bitmap whose header gives more bytes than it holds",
         [file] {
             Bytes f = file;
             // The header claims one byte more than the file holds.
             putSize(f, static_cast<std::uint32_t>(f.size() + 1));
             return compressed(f);
         }},
        {"a bitmap followed by more data",
         [file] {
             Bytes f = file;
             f.push_back(0);
             return compressed(f);
         }},
        {"a header that asks for a gigabyte",
         [file] {
             // Keeps only the first 62 bytes of a real file and sets its size field to 2^30, so
             // the header claims far more than the stream holds.
             Bytes f(file.begin(), file.begin() + 62);
             putSize(f, 1u << 30);
             return compressed(f);
         }},
    };
    for (const auto& [what, data] : cases) {
        // data() is called here, once for each case, and every result must be empty.
        EXPECT_TRUE(platform::decompressBitmap(data()).empty()) << what;
    }
}

}  // namespace
