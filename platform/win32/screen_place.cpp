/*
 * Finds the work area of the screen holding a window, or holding its owner, and moves the window
 * there by the shared placement rule, without resizing, restacking or activating it.
 */
#include "platform/win32/screen_place.h"

#include "platform/placement.h"

namespace platform::win32 {

RECT workAreaOf(HWND window) {
    const HWND owner = GetWindow(window, GW_OWNER);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // An owned window follows its owner's screen; a window on no screen falls back to the primary
    // one.
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

void placeOnScreen(HWND window, int divisor) {
    const RECT screen = workAreaOf(window);
    RECT frame{};
    GetWindowRect(window, &frame);
    const Point origin = centredOrigin(
        {screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top},
        frame.right - frame.left, frame.bottom - frame.top, divisor);
    SetWindowPos(window, nullptr, origin.x, origin.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace platform::win32
