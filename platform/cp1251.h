#pragma once

#include <string>
#include <string_view>

namespace platform {

/// UTF-8 text as Windows-1251 (Cyrillic) bytes; each character outside the code page, and each
/// ill-formed UTF-8 sequence, becomes "?".
std::string toCp1251(std::string_view utf8);

}  // namespace platform
