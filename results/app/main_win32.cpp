// ege-results.exe: the class results from a folder of students' reports, chosen in the system's
// folder dialog (or dropped on the program); the page opens in the default browser.
#include <windows.h>
// After windows.h:
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/windows/wide.h"
#include "results/app/win32_desktop.h"

namespace {

// The arguments in full Unicode: the run-time library's argv is in the ANSI code page.
std::vector<std::string> arguments() {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> list;
    for (int i = 1; wide != nullptr && i < count; ++i) {
        list.push_back(platform::narrow(wide[i]));
    }
    LocalFree(wide);
    return list;
}

}  // namespace

int main() {
    results::Win32Desktop desktop;
    return results::runOnDesktop(desktop, arguments());
}
