// Reads and fills the controls of another program's window, for the scripts that drive the Windows
// build under Wine. It runs in the program's Wine session and reaches its windows as any program
// of that desktop can.
//   window_control.exe texts CAPTION        the text of every visible control of the visible
//                                           windows captioned CAPTION, one a line
//   window_control.exe fill CAPTION TEXT    puts TEXT into the control that has the focus in the
//                                           visible window captioned CAPTION
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/windows/wide.h"

namespace {

std::vector<HWND> windowsCaptioned(const std::wstring& caption) {
    struct Search {
        std::wstring caption;
        std::vector<HWND> found;
    } search{caption, {}};
    EnumWindows(
        [](HWND window, LPARAM lParam) -> BOOL {
            auto& found = *reinterpret_cast<Search*>(lParam);
            wchar_t text[256] = {};
            GetWindowTextW(window, text, 256);
            if (IsWindowVisible(window) && found.caption == text) {
                found.found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

BOOL CALLBACK printText(HWND control, LPARAM) {
    if (!IsWindowVisible(control)) {
        return TRUE;
    }
    // GetWindowTextW does not ask a control of another process; an edit field's text has to be.
    wchar_t text[1024] = {};
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(control, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        1000, &ignored);
    if (text[0] != L'\0') {
        std::printf("%s\n", platform::narrow(text).c_str());
    }
    return TRUE;
}

bool fillFocused(HWND window, const wchar_t* text) {
    GUITHREADINFO thread{sizeof thread};
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) ||
        !thread.hwndFocus) {
        return false;
    }
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(thread.hwndFocus, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text),
                               SMTO_ABORTIFHUNG, 1000, &ignored) != 0;
}

}  // namespace

int main() {
    _setmode(_fileno(stdout), _O_BINARY);  // lines end in LF alone, for the scripts that read them
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::wstring command = count > 1 ? arguments[1] : L"";
    if (!((command == L"texts" && count == 3) || (command == L"fill" && count == 4))) {
        std::fprintf(stderr, "usage: window_control texts CAPTION | fill CAPTION TEXT\n");
        return 2;
    }
    const std::vector<HWND> windows = windowsCaptioned(arguments[2]);
    if (windows.empty()) {
        return 1;
    }
    if (command == L"fill") {
        return fillFocused(windows.front(), arguments[3]) ? 0 : 1;
    }
    for (HWND window : windows) {
        EnumChildWindows(window, printText, 0);
    }
    return 0;
}
