#pragma once

#include <windows.h>

#include <string>

namespace platform::win32 {

/// A window's name and description for a screen reader, where they are not its window text.
struct AccessibleText {
    std::wstring name;
    std::wstring description;

    bool empty() const { return name.empty() && description.empty(); }
};

/// The answer to WM_GETOBJECT: for the window's client area, the system's standard object of the
/// window with the given name and description (the standard ones where these are empty); 0 for
/// any other object, which the system then makes itself.
LRESULT accessibleObject(HWND window, WPARAM wParam, LPARAM lParam, const AccessibleText& text);

/// Gives a control that the system draws (a button, a field) its name and description for a
/// screen reader, kept until the control is destroyed or described again.
void describeControl(HWND control, const AccessibleText& text);

/// Tells a screen reader that the name and description of a window's client area have changed.
void notifyAccessibleTextChanged(HWND window);

}  // namespace platform::win32
