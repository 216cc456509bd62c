#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The application's title when the program sets none: the executable's file name without folder
/// and extension, its first character as it is and every later letter in lower case.
std::string applicationTitle(std::string_view executablePath);

}  // namespace platform
