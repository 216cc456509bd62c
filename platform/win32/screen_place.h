#pragma once

#include <windows.h>

namespace platform::win32 {

/// The work area of the screen a window belongs to (its owner's, or the primary one): the screen
/// less the task bar.
RECT workAreaOf(HWND window);

/// Moves a top-level window on its screen's work area, centred horizontally with 1/divisor of the
/// spare height above it; never off the area's top-left corner.
void placeOnScreen(HWND window, int divisor);

}  // namespace platform::win32
