#include "platform/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h uses FILE without including it
#include <future>
#include <system_error>

#include <jpeglib.h>

namespace platform {
namespace {

// Pictures larger than this are refused rather than allocated.
constexpr long MaxPixels = 64L * 1024 * 1024;

// libjpeg's error manager with a way back: its default ends the process with exit().
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void returnError(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    manager->base.format_message(cinfo, manager->message);
    std::longjmp(manager->back, 1);
}

// A warning means corrupt or truncated data (libjpeg would fill the rest with grey): treated as
// a failure, so a damaged picture is never shown half-decoded.
void warningIsError(j_common_ptr cinfo, int level) {
    if (level < 0) {
        returnError(cinfo);
    }
}

// Reads the file into `picture` with libjpeg, whose errors jump back to the caller.
void decodeInto(jpeg_decompress_struct& cinfo, std::span<const unsigned char> bytes,
                DecodedJpeg& picture) {
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    picture.components = cinfo.num_components;
    picture.progressive = cinfo.progressive_mode != 0;
    if (static_cast<long>(cinfo.image_width) * cinfo.image_height > MaxPixels) {
        picture.error = "picture too large";
        return;
    }
    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    cinfo.out_color_space = JCS_RGB;
    cinfo.quantize_colors = FALSE;
    cinfo.dct_method = JDCT_FLOAT;
    cinfo.do_fancy_upsampling = TRUE;
    cinfo.do_block_smoothing = TRUE;
    cinfo.buffered_image = FALSE;  // a progressive file is read whole before any row comes out
    jpeg_start_decompress(&cinfo);

    const std::size_t stride = static_cast<std::size_t>(cinfo.output_width) * 3;
    picture.rgb.resize(stride * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = picture.rgb.data() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    picture.width = static_cast<int>(cinfo.output_width);
    picture.height = static_cast<int>(cinfo.output_height);
}

// The landing place of libjpeg's errors. Everything libjpeg touches lives in the caller's frame,
// so nothing here is left undefined by the jump, and no C++ object is skipped.
bool decodeGuarded(jpeg_decompress_struct& cinfo, ErrorManager& errors,
                   std::span<const unsigned char> bytes, DecodedJpeg& picture) {
    if (setjmp(errors.back) != 0) {
        return false;
    }
    jpeg_create_decompress(&cinfo);
    decodeInto(cinfo, bytes, picture);
    return true;
}

DecodedJpeg decodeNow(std::span<const unsigned char> bytes) {
    DecodedJpeg picture;
    if (bytes.empty()) {
        picture.error = "no data";
        return picture;
    }
    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = returnError;
    errors.base.emit_message = warningIsError;
    const bool decoded = decodeGuarded(cinfo, errors, bytes, picture);
    jpeg_destroy_decompress(&cinfo);
    if (!decoded || !picture.ok()) {
        DecodedJpeg failed;
        failed.error = decoded ? picture.error : errors.message;
        return failed;
    }
    return picture;
}

// The decoding decodeJpegAhead() started, until decodeJpeg() takes it. Left untaken, it is waited
// for as the program ends.
struct Ahead {
    std::span<const unsigned char> bytes;
    std::future<DecodedJpeg> picture;
};

Ahead& ahead() {
    static Ahead pending;
    return pending;
}

}  // namespace

void decodeJpegAhead(std::span<const unsigned char> bytes) {
    try {
        ahead() = {bytes, std::async(std::launch::async, [bytes] { return decodeNow(bytes); })};
    } catch (const std::system_error&) {
        // No thread to spare: the picture is decoded when it is asked for.
    }
}

DecodedJpeg decodeJpeg(std::span<const unsigned char> bytes) {
    Ahead& pending = ahead();
    if (pending.picture.valid() && pending.bytes.data() == bytes.data() &&
        pending.bytes.size() == bytes.size()) {
        return pending.picture.get();  // waits for the worker, should it not be done yet
    }
    return decodeNow(bytes);
}

}  // namespace platform
