#include "platform/compressed_bitmap.h"

#include <zlib.h>

#include <cstdint>

namespace platform {
namespace {

constexpr std::size_t FileHeader = 14;  // "BM", the file's size, reserved, the pixels' offset
constexpr std::uint32_t MaxFileBytes = 64u << 20;

// One inflation, ended whatever way it leaves.
class Inflation {
  public:
    explicit Inflation(std::span<const unsigned char> compressed) {
        // zlib only reads through next_in.
        stream_.next_in = const_cast<unsigned char*>(compressed.data());
        stream_.avail_in = static_cast<uInt>(compressed.size());
        ok_ = compressed.size() == stream_.avail_in && inflateInit(&stream_) == Z_OK;
    }
    ~Inflation() {
        if (ok_) {
            inflateEnd(&stream_);
        }
    }
    Inflation(const Inflation&) = delete;
    Inflation& operator=(const Inflation&) = delete;

    /// Fills `out` from the stream; whether it was filled and the stream has ended exactly then
    /// (`last`) or goes on (otherwise).
    bool fill(std::span<unsigned char> out, bool last) {
        if (!ok_) {
            return false;
        }
        stream_.next_out = out.data();
        stream_.avail_out = static_cast<uInt>(out.size());
        const int status = inflate(&stream_, last ? Z_FINISH : Z_SYNC_FLUSH);
        if (stream_.avail_out != 0) {
            return false;
        }
        return last ? status == Z_STREAM_END && stream_.avail_in == 0 : status == Z_OK;
    }

  private:
    z_stream stream_{};
    bool ok_ = false;
};

}  // namespace

std::vector<unsigned char> decompressBitmap(std::span<const unsigned char> compressed) {
    Inflation inflation(compressed);
    std::vector<unsigned char> file(FileHeader);
    if (!inflation.fill(file, false) || file[0] != 'B' || file[1] != 'M') {
        return {};
    }
    const std::uint32_t size =
        file[2] | file[3] << 8 | file[4] << 16 | static_cast<std::uint32_t>(file[5]) << 24;
    if (size <= FileHeader || size > MaxFileBytes) {
        return {};
    }
    file.resize(size);
    if (!inflation.fill(std::span(file).subspan(FileHeader), true)) {
        return {};
    }
    return file;
}

}  // namespace platform
