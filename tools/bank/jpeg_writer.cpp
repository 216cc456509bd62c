/*
 * Builds a JPEG picture's bytes with EXIF texts in two steps. exifBlock lays out a little-endian
 * TIFF directory of four ASCII entries behind the "Exif\0\0" prefix. encodeProgressiveJpeg
 * compresses top-down RGB rows with libjpeg into memory and writes that block as an APP1 marker
 * just after the JFIF header. The two share no state: the caller builds the block first and hands
 * it to the encoder.
 */
#include "tools/bank/jpeg_writer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <jpeglib.h>

namespace bank::source {
namespace {

// Low byte first, matching the "II" (little-endian) byte order that the TIFF header declares.
void put16(std::vector<unsigned char>& out, std::uint16_t value) {
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

void put32(std::vector<unsigned char>& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

std::vector<unsigned char> exifBlock(const ExifTexts& texts) {
    // IFD0 entries in ascending tag order, each an ASCII value stored after the directory.
    const std::pair<std::uint16_t, const std::string*> entries[] = {
        {0x010E, &texts.description},
        {0x0131, &texts.software},
        {0x013B, &texts.artist},
        {0x8298, &texts.copyright},
    };
    constexpr std::uint16_t Ascii = 2;
    const std::uint32_t count = std::size(entries);
    std::vector<unsigned char> tiff = {'I', 'I', 0x2A, 0x00};
    put32(tiff, 8);  // IFD0 follows the header
    put16(tiff, static_cast<std::uint16_t>(count));
    // Offsets count from the TIFF header's first byte: 8 for the header, 2 for the entry count, 12
    // per entry and 4 for the next-directory link. With four entries the first stored value starts
    // at 8 + 2 + 48 + 4 = 62.
    std::uint32_t valueOffset = 8 + 2 + 12 * count + 4;
    std::vector<unsigned char> values;
    for (const auto& [tag, text] : entries) {
        // The count includes the terminating NUL, so an empty text still has length 1.
        const auto length = static_cast<std::uint32_t>(text->size() + 1);
        put16(tiff, tag);
        put16(tiff, Ascii);
        put32(tiff, length);
        // A value of four bytes or fewer sits in the entry's offset field itself, zero-padded:
        // "ab" and its NUL are 3 bytes, written as 'a', 'b', 0, 0.
        if (length <= 4) {
            std::vector<unsigned char> inline_(text->begin(), text->end());
            inline_.resize(4, 0);
            tiff.insert(tiff.end(), inline_.begin(), inline_.end());
        } else {
            put32(tiff, valueOffset);
            values.insert(values.end(), text->begin(), text->end());
            values.push_back(0);
            valueOffset += length;
            if (valueOffset % 2 != 0) {  // values start on word boundaries
                values.push_back(0);
                ++valueOffset;
            }
        }
    }
    put32(tiff, 0);  // no further directory
    tiff.insert(tiff.end(), values.begin(), values.end());

    std::vector<unsigned char> block = {'E', 'x', 'i', 'f', 0, 0};
    block.insert(block.end(), tiff.begin(), tiff.end());
    return block;
}

std::vector<unsigned char> encodeProgressiveJpeg(int width, int height,
                                                 std::span<const unsigned char> rgb,
                                                 std::size_t stride, int quality,
                                                 std::span<const unsigned char> exif) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr error{};
    // A build tool: libjpeg's own handler reports a failure and ends the build step.
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    // jpeg_mem_dest allocates this buffer and jpeg_finish_compress sets size to the bytes written.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);

    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_simple_progression(&cinfo);
    cinfo.optimize_coding = TRUE;
    cinfo.dct_method = JDCT_FLOAT;
    cinfo.write_JFIF_header = TRUE;
    cinfo.density_unit = 1;  // dots per inch
    cinfo.X_density = 96;
    cinfo.Y_density = 96;

    jpeg_start_compress(&cinfo, TRUE);
    // Written after jpeg_start_compress has emitted the JFIF APP0 marker and before the first
    // scanline, the only time libjpeg accepts markers.
    jpeg_write_marker(&cinfo, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows lie stride bytes apart, which may exceed width × 3 when rows are padded; libjpeg
        // reads only width × 3 bytes from each row pointer.
        auto* row = const_cast<JSAMPLE*>(rgb.data() + stride * cinfo.next_scanline);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    // The buffer came from libjpeg's own allocation, so it is copied out and released with
    // std::free.
    std::vector<unsigned char> file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

}  // namespace bank::source
