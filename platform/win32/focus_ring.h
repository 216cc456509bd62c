#pragma once

#include <windows.h>

namespace platform::win32 {

/// Makes a push button, option button or field draw the program's focus frame
/// (platform::FocusFrame) while it has the keyboard focus: over a field's sunken edge, along a
/// button's own edge, so that the caption keeps its room.
void drawFocusRing(HWND control);

}  // namespace platform::win32
