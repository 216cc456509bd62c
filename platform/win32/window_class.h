#pragma once

#include <windows.h>

namespace platform::win32 {

/// Registers a window class of the program: the arrow cursor, the program's icon, `extraBytes`
/// of window data for the procedure and, unless null, the background brush.
void registerWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, int extraBytes,
                         HBRUSH background);

}  // namespace platform::win32
