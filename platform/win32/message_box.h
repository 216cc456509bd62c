#pragma once

#include <string>

namespace platform::win32 {

enum class MessageIcon { Information, Warning, Error };

/// Shows a message box modally over the program's windows, centred on the screen, its text shown
/// as plain text and wrapped at half the screen's width. With `yesNo` it has "&Yes" (default,
/// Enter) and "&No" (Esc, the close box) and returns true on "&Yes"; otherwise one "OK".
bool showMessageBox(const std::string& title, MessageIcon icon, const std::string& text,
                    bool yesNo);

}  // namespace platform::win32
