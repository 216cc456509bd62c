/*
 * Chooses the path a save dialog offers, and converts between UTF-8 strings and filesystem paths
 * through std::u8string.
 */
#include "platform/offered_file.h"

#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& path) {
    // The error_code form makes a missing or unreadable path count as no folder instead of
    // throwing.
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

}  // namespace

fs::path offeredFile(const std::string& fileName, const fs::path& documents, const fs::path& home) {
    const fs::path named = pathFromUtf8(fileName);
    if (named.is_absolute() && isFolder(named.parent_path())) {
        return named;
    }
    // A relative name, or one whose folder is gone, keeps only its last part.
    return (isFolder(documents) ? documents : home) / named.filename();
}

std::string utf8Path(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

fs::path pathFromUtf8(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace platform
