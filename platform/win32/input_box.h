#pragma once

#include <string>

namespace platform::win32 {

/// The input box: modal over the program's windows, centred on the screen, with the caption, the
/// prompt (wrapped), one single-line field of at most 255 characters starting with the default
/// selected, "OK" (default) and "Cancel". The edited text on "OK"; the default on "Cancel", Esc or
/// the close box.
std::string showInputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText);

}  // namespace platform::win32
