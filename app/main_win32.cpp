// ege-physics.exe: practice for the physics part A of the school-leaving exam.
#include <windows.h>

#include <string>

#include "app/project1.h"
#include "data/bank.h"
#include "platform/application_title.h"
#include "platform/jpeg_decoder.h"
#include "platform/win32/win32_prompts.h"
#include "platform/win32/win32_toolkit.h"
#include "platform/windows/wide.h"

namespace {

// The executable's own path in full Unicode: the run-time library's argv is in the ANSI code
// page, which cannot hold every name a teacher may give the file.
std::string executablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return platform::narrow(path);
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

int main() {
    // The title picture is decoded while the windows are made, ready before it is drawn.
    platform::decodeJpegAhead(bank::titleJpeg());
    const std::string title = platform::applicationTitle(executablePath());
    platform::win32::Win32Toolkit toolkit(title);
    platform::win32::Win32Prompts prompts(title);
    toolkit.setPrompts(prompts);
    return app::Project1(toolkit);
}
