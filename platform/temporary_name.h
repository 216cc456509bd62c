#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Who wrote a temporary file: the process and the computer (a hash of its name), so that a
/// later save can tell a file left by a process that no longer runs from one still being written,
/// also in a folder that several computers share.
struct TemporaryOwner {
    unsigned long process = 0;
    unsigned host = 0;

    friend bool operator==(const TemporaryOwner&, const TemporaryOwner&) = default;
};

/// The hidden name of a new file written beside the one it replaces:
/// ".ege-physics-PROCESS-HOST-UNIQUE.tmp", HOST and UNIQUE in hexadecimal.
std::string temporaryFileName(const TemporaryOwner& owner, unsigned long long unique);

/// The owner written into a name that temporaryFileName() makes; nothing for any other name.
std::optional<TemporaryOwner> temporaryFileOwner(std::string_view name);

/// The hash of a computer's name that temporary names carry.
unsigned hostTag(std::string_view hostName);

}  // namespace platform
