#include "platform/win32/dialog_placement.h"

#include <cwchar>

#include "platform/win32/screen_place.h"

namespace platform::win32 {
namespace {

thread_local bool dialogPlaced = false;

bool isTopLevelDialog(HWND window) {
    wchar_t windowClass[8] = {};
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0 &&
           GetClassNameW(window, windowClass, 8) > 0 && std::wcscmp(windowClass, L"#32770") == 0;
}

// Runs after each message the thread's windows handle: a window that has handled WM_SHOWWINDOW
// is about to appear, with its size. (It is activated earlier, while the dialog still sizes
// itself.)
LRESULT CALLBACK afterMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto& message = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && !dialogPlaced && message.message == WM_SHOWWINDOW &&
        message.wParam == TRUE && isTopLevelDialog(message.hwnd)) {
        dialogPlaced = true;
        placeOnScreen(message.hwnd, 3);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

SystemDialogPlacement::SystemDialogPlacement()
    : hook_(SetWindowsHookExW(WH_CALLWNDPROCRET, afterMessage, nullptr, GetCurrentThreadId())) {
    dialogPlaced = false;
}

SystemDialogPlacement::~SystemDialogPlacement() {
    if (hook_ != nullptr) {
        UnhookWindowsHookEx(hook_);
    }
}

}  // namespace platform::win32
