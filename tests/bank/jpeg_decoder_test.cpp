// Decoding the title picture with libjpeg, also ahead on a worker, and damaged data that must not
// end the program.
#include <gtest/gtest.h>

#include <vector>

#include "data/bank.h"
#include "platform/jpeg_decoder.h"
#include "tests/support/row_name.h"

namespace {

TEST(JpegDecoder, DecodesTheWholeProgressiveTitlePictureTo24BitColour) {
    const platform::DecodedJpeg picture = platform::decodeJpeg(bank::titleJpeg());
    ASSERT_TRUE(picture.ok()) << picture.error;
    // The decoded pixels take 649 × 609 × 3 = 1 185 723 bytes, three per pixel with nothing
    // between rows.
    EXPECT_EQ(picture.width, 649);
    EXPECT_EQ(picture.height, 609);
    EXPECT_EQ(picture.components, 3);
    EXPECT_TRUE(picture.progressive);
    EXPECT_EQ(picture.rgb.size(), 649u * 609u * 3u);
}

std::vector<unsigned char> titleCut(std::size_t keep) {
    const std::span<const unsigned char> title = bank::titleJpeg();
    // Copies the title's first keep bytes; keep must not exceed the title's size.
    return {title.begin(), title.begin() + static_cast<std::ptrdiff_t>(keep)};
}

TEST(JpegDecoder, DecodedAheadGivesThePictureOnceThenDecodesAgain) {
    const platform::DecodedJpeg direct = platform::decodeJpeg(bank::titleJpeg());
    // Starts decoding the title on a worker; the result is kept for a later decodeJpeg of the same
    // bytes.
    platform::decodeJpegAhead(bank::titleJpeg());
    const platform::DecodedJpeg other = platform::decodeJpeg(titleCut(300));  // not the one ahead
    EXPECT_FALSE(other.ok());
    // This call receives the picture decoded ahead. The call after it decodes again, since the
    // ahead result is given only once.
    const platform::DecodedJpeg ahead = platform::decodeJpeg(bank::titleJpeg());
    ASSERT_TRUE(ahead.ok()) << ahead.error;
    EXPECT_EQ(ahead.rgb, direct.rgb);
    EXPECT_EQ(platform::decodeJpeg(bank::titleJpeg()).rgb, direct.rgb);  // the second, decoded now
}

TEST(JpegDecoder, DamagedDataDecodedAheadGivesTheError) {
    const std::vector<unsigned char> cut = titleCut(bank::titleJpeg().size() / 2);
    platform::decodeJpegAhead(cut);
    // The error found on the worker comes back through decodeJpeg as a failed result.
    EXPECT_FALSE(platform::decodeJpeg(cut).ok());
}

struct DamageRow {
    std::string name;
    std::vector<unsigned char> bytes;

    // Names the row in test output instead of printing the whole byte vector.
    friend void PrintTo(const DamageRow& row, std::ostream* out) { *out << row.name; }
};

std::vector<unsigned char> titleWithNoise() {
    // Only 64 bytes from the middle are overwritten, so the headers stay readable and the damage
    // lies in the scans.
    std::vector<unsigned char> bytes = titleCut(bank::titleJpeg().size());
    for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i) {
        bytes[i] = 0xFF;  // a run of marker bytes inside the scans' data
    }
    return bytes;
}

class DamagedJpeg : public testing::TestWithParam<DamageRow> {};

TEST_P(DamagedJpeg, GivesAnEmptyPictureWithTheErrorAndTheProgramGoesOn) {
    const platform::DecodedJpeg picture = platform::decodeJpeg(GetParam().bytes);
    EXPECT_FALSE(picture.ok());
    // A failure leaves no partial size or pixels behind.
    EXPECT_EQ(picture.width, 0);
    EXPECT_EQ(picture.height, 0);
    EXPECT_TRUE(picture.rgb.empty());
}

INSTANTIATE_TEST_SUITE_P(Title, DamagedJpeg,
                         testing::Values(DamageRow{"TruncatedInTheMiddleOfItsScans",
                                                   titleCut(bank::titleJpeg().size() / 2)},
                                         DamageRow{"TruncatedInItsHeaders", titleCut(300)},
                                         DamageRow{"OnlyTheStartOfImageMarker", titleCut(2)},
                                         DamageRow{"CorruptScanData", titleWithNoise()},
                                         DamageRow{"NotAJpegAtAll", {'B', 'M', 0, 0, 1, 2, 3, 4}},
                                         DamageRow{"NoData", {}}),
                         RowName());

}  // namespace
