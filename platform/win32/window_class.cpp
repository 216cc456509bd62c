#include "platform/win32/window_class.h"

namespace platform::win32 {
namespace {

// The executable's own icon at `size` pixels: its first icon, the one Explorer shows (resource 1
// of ege-physics.rc); the system's application icon for a program without one.
HICON programIcon(HINSTANCE instance, int size) {
    constexpr WORD ProgramIconId = 1;
    if (auto* own = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(ProgramIconId),
                                                  IMAGE_ICON, size, size, LR_SHARED))) {
        return own;
    }
    return static_cast<HICON>(LoadImageW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION),
                                         IMAGE_ICON, size, size, LR_SHARED));
}

}  // namespace

void registerWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, int extraBytes,
                         HBRUSH background) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = extraBytes;
    windowClass.hInstance = instance;
    // The title bar shows the small icon; the task bar and Alt+Tab the large one.
    windowClass.hIcon = programIcon(instance, GetSystemMetrics(SM_CXICON));
    windowClass.hIconSm = programIcon(instance, GetSystemMetrics(SM_CXSMICON));
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

}  // namespace platform::win32
