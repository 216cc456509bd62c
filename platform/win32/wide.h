#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

/// UTF-8 as the UTF-16 the wide Windows functions take; a malformed sequence becomes U+FFFD.
std::wstring widen(std::string_view utf8);

/// UTF-16 from a wide Windows function as UTF-8; a lone surrogate becomes U+FFFD.
std::string narrow(std::wstring_view utf16);

}  // namespace platform::win32
