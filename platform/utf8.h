#pragma once

#include <cstddef>

namespace platform {

/// The length of the UTF-8 sequence that starts with byte `lead`; a stray byte counts as one.
constexpr std::size_t utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

}  // namespace platform
