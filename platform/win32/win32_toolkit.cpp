/*
 * Runs the process's event loop and keeps a sizeless application window that carries the program's
 * task-bar entry. The constructor registers the window classes once per process, then creates that
 * window and stores the toolkit in its user data, where applicationProcedure finds it. dispatch
 * lets the form of a message's top-level window handle it first. formsShownOrHidden and
 * formActivated keep the task-bar entry in step with the forms.
 */
#include "platform/win32/win32_toolkit.h"

#include "platform/win32/image_view.h"
#include "platform/win32/panel.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/window_class.h"
#include "platform/windows/wide.h"

namespace platform::win32 {
namespace {

constexpr const wchar_t* ApplicationClass = L"EgeApplication";

// Returning FALSE stops the enumeration at the first visible form.
BOOL CALLBACK findVisibleForm(HWND window, LPARAM found) {
    if (Win32Form::of(window) != nullptr && IsWindowVisible(window)) {
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
    }
    return TRUE;
}

// Stops at the first main form found; main stays nullptr when none exists.
BOOL CALLBACK findMainForm(HWND window, LPARAM found) {
    Win32Form* form = Win32Form::of(window);
    if (form != nullptr && form->isMain()) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

Win32Toolkit::Win32Toolkit(const std::string& applicationTitle)
    // A screen reader gets the windows' accessible objects through COM.
    : comInitialised_(
          SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {
    // A static local, so a second toolkit does not register the classes again.
    static const bool registered = [] {
        HINSTANCE instance = GetModuleHandleW(nullptr);
        Win32Form::registerClass(instance);
        registerPanelClass(instance);
        ImageView::registerClass(instance);
        registerWindowClass(instance, ApplicationClass, applicationProcedure, 0, nullptr);
        return true;
    }();
    (void)registered;
    // A window without size in the screen's centre: its task-bar entry is all the student sees.
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
    const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
    application_ =
        CreateWindowExW(0, ApplicationClass, widen(applicationTitle).c_str(),
                        WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x, y,
                        0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Set only after creation, so messages sent during CreateWindowExW see no toolkit;
    // applicationProcedure checks for nullptr.
    SetWindowLongPtrW(application_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Toolkit::~Win32Toolkit() {
    DestroyWindow(application_);
    if (comInitialised_) {
        CoUninitialize();
    }
}

std::unique_ptr<Form> Win32Toolkit::makeForm(const FormDesign& design, bool isMain) {
    return std::make_unique<Win32Form>(design, *this, isMain);
}

void Win32Toolkit::formsShownOrHidden() {
    bool anyVisible = false;
    EnumThreadWindows(GetCurrentThreadId(), findVisibleForm, reinterpret_cast<LPARAM>(&anyVisible));
    // Only on a change; SW_SHOWNOACTIVATE keeps the activation in the form.
    if (anyVisible != (IsWindowVisible(application_) != FALSE)) {
        ShowWindow(application_, anyVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
}

void Win32Toolkit::dispatch(MSG& message) {
    // GA_ROOT maps a control's message to its top-level window, so keys typed in a control reach
    // the form's preTranslate.
    Win32Form* form = Win32Form::of(GetAncestor(message.hwnd, GA_ROOT));
    if (form != nullptr && form->preTranslate(message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int Win32Toolkit::run() {
    MSG message;
    // GetMessageW gives 0 on WM_QUIT and -1 on error, and either ends the loop.
    while (!ended() && GetMessageW(&message, nullptr, 0, 0) > 0) {
        dispatch(message);
    }
    return 0;
}

// Makes GetMessageW return 0, which ends run.
void Win32Toolkit::leaveEventLoop() {
    PostQuitMessage(0);
}

LRESULT CALLBACK Win32Toolkit::applicationProcedure(HWND window, UINT message, WPARAM wParam,
                                                    LPARAM lParam) {
    switch (message) {
        case WM_SETFOCUS: {
            // Chosen on the task bar: the form the student worked in last takes the focus.
            const auto* toolkit =
                reinterpret_cast<Win32Toolkit*>(GetWindowLongPtrW(window, GWLP_USERDATA));
            // IsWindow guards against a form destroyed since it was last active.
            if (toolkit != nullptr && IsWindow(toolkit->lastActive_) &&
                IsWindowVisible(toolkit->lastActive_)) {
                SetFocus(toolkit->lastActive_);
                return 0;
            }
            break;
        }
        case WM_CLOSE: {
            // Closed from the task bar: as closing the main window, which ends the program.
            HWND main = nullptr;
            EnumThreadWindows(GetCurrentThreadId(), findMainForm, reinterpret_cast<LPARAM>(&main));
            if (main != nullptr) {
                // Posted, so the main form closes through its own close handling.
                PostMessageW(main, WM_CLOSE, 0, 0);
            }
            // Returning 0 keeps DefWindowProcW from destroying the application window.
            return 0;
        }
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace platform::win32
