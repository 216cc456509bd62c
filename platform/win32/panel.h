#pragma once

#include <windows.h>

namespace platform::win32 {

/// The window class of a panel: a raised bevel with its caption centred beneath its children.
inline constexpr const wchar_t* PanelClass = L"EgePanel";

void registerPanelClass(HINSTANCE instance);

/// Makes a standard control that holds other controls (a group box) pass its children's
/// notifications on to its own parent, so that they reach the window like those of its own
/// controls.
void forwardChildNotifications(HWND container);

}  // namespace platform::win32
