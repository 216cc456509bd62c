// Prints the text of every control of the visible windows captioned CAPTION, one a line, so that
// the scripts driving the Windows build under Wine can read what a message box says. It runs in
// the program's Wine session and sees its windows as any program of that desktop would.
//   window_texts.exe CAPTION
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32/wide.h"

namespace {

BOOL CALLBACK printText(HWND control, LPARAM) {
    wchar_t text[1024] = {};
    GetWindowTextW(control, text, 1024);
    if (text[0] != L'\0') {
        std::printf("%s\n", platform::win32::narrow(text).c_str());
    }
    return TRUE;
}

struct Search {
    std::wstring caption;
    bool found = false;
};

BOOL CALLBACK printWindow(HWND window, LPARAM lParam) {
    auto& search = *reinterpret_cast<Search*>(lParam);
    wchar_t caption[256] = {};
    GetWindowTextW(window, caption, 256);
    if (IsWindowVisible(window) && search.caption == caption) {
        search.found = true;
        EnumChildWindows(window, printText, 0);
    }
    return TRUE;
}

}  // namespace

int main() {
    _setmode(_fileno(stdout), _O_BINARY);  // lines end in LF alone, for the scripts that read them
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count != 2) {
        std::fprintf(stderr, "usage: window_texts CAPTION\n");
        return 2;
    }
    Search search{arguments[1]};
    EnumWindows(printWindow, reinterpret_cast<LPARAM>(&search));
    return search.found ? 0 : 1;
}
