/*
 * Implements the results program's Desktop on Windows by handing the folder dialog, opening the
 * page and the error box to the platform's Win32 helpers; COM stays initialised on the calling
 * thread while the object lives.
 */
#include "results/app/win32_desktop.h"

#include <windows.h>
// After windows.h:
#include <objbase.h>

#include "platform/message_boxes.h"
#include "platform/win32/folder_dialog.h"
#include "platform/win32/message_box.h"

namespace results {
namespace {

constexpr const char* Title = "Итоги класса";

}  // namespace

// CoInitializeEx fails when the thread already uses another apartment model, so the flag records
// success and the destructor balances only a call that took.
Win32Desktop::Win32Desktop()
    : comInitialised_(
          SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}

Win32Desktop::~Win32Desktop() {
    if (comInitialised_) {
        CoUninitialize();
    }
}

std::optional<std::string> Win32Desktop::chooseFolder() {
    return platform::win32::chooseFolder("Итоги класса: папка с отчётами учеников",
                                         "Выбрать папку");
}

bool Win32Desktop::openPage(const std::string& path) {
    return platform::win32::openWithShell(path);
}

void Win32Desktop::showError(const std::string& text) {
    platform::win32::showMessageBox({Title, platform::MessageIcon::Error, text});
}

}  // namespace results
