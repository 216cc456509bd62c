#pragma once

#include <string_view>

namespace platform {

/// Whether a name given for a new file can be one: not empty and without a control character
/// (C0 or DEL), which a system would take into the name as it stands; Windows refuses them too.
bool isValidFileName(std::string_view path);

}  // namespace platform
