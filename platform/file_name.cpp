/*
 * Checks a proposed file name for being empty or holding control characters.
 */
#include "platform/file_name.h"

#include <algorithm>

namespace platform {

bool isValidFileName(std::string_view path) {
    return !path.empty() && std::none_of(path.begin(), path.end(), [](char c) {
        // The cast keeps bytes above 0x7F, as in UTF-8, from counting as negative.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace platform
