#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The application's title when the program sets none: the executable's file name without folder
/// and extension, its first character in upper case and every later letter in lower case.
std::string applicationTitle(std::string_view executablePath);

/// The default error box's text: the error's text with a full stop added when it ends without one.
std::string errorBoxText(std::string text);

}  // namespace platform
