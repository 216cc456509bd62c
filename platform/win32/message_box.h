#pragma once

#include "platform/message_boxes.h"

namespace platform::win32 {

/// Shows a message box modally over the program's windows, centred on the screen, its text shown
/// as plain text and wrapped at half the screen's width; true when it is answered "&Yes".
bool showMessageBox(const Message& message);

}  // namespace platform::win32
