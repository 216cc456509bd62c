#include "platform/win32/save_dialog.h"

#include <windows.h>
// After windows.h:
#include <commdlg.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <cwchar>
#include <filesystem>

#include "platform/offered_file.h"
#include "platform/win32/prompt_dialog.h"
#include "platform/win32/screen_place.h"
#include "platform/windows/wide.h"

namespace platform::win32 {
namespace {

namespace fs = std::filesystem;

// "description\0pattern\0...\0": an entry without a pattern lists the files its description
// names, as a description such as "*.doc" reads.
std::wstring filterList(const std::vector<FileFilter>& filters) {
    std::wstring list;
    for (const FileFilter& filter : filters) {
        list += widen(filter.description) + L'\0';
        list += widen(filter.pattern.empty() ? filter.description : filter.pattern) + L'\0';
    }
    return list + L'\0';
}

fs::path knownFolder(REFKNOWNFOLDERID id) {
    wchar_t* path = nullptr;
    fs::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) {
        folder = path;
    }
    CoTaskMemFree(path);
    return folder;
}

// Places the dialog as it first appears, when it has its size: the system's dialog offers no
// other way to place it without giving up its current look.
thread_local bool dialogPlaced = false;

bool isTopLevelDialog(HWND window) {
    wchar_t windowClass[8] = {};
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0 &&
           GetClassNameW(window, windowClass, 8) > 0 && std::wcscmp(windowClass, L"#32770") == 0;
}

// Runs after each message the thread's windows handle: a window that has handled WM_SHOWWINDOW
// is about to appear. (It is activated earlier, while the dialog still sizes itself.)
LRESULT CALLBACK afterMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto& message = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && !dialogPlaced && message.message == WM_SHOWWINDOW &&
        message.wParam == TRUE && isTopLevelDialog(message.hwnd)) {
        dialogPlaced = true;
        placeOnScreen(message.hwnd, 3);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class PlacementHook {
  public:
    PlacementHook()
        : hook_(SetWindowsHookExW(WH_CALLWNDPROCRET, afterMessage, nullptr, GetCurrentThreadId())) {
        dialogPlaced = false;
    }
    ~PlacementHook() {
        if (hook_ != nullptr) {
            UnhookWindowsHookEx(hook_);
        }
    }
    PlacementHook(const PlacementHook&) = delete;
    PlacementHook& operator=(const PlacementHook&) = delete;

  private:
    HHOOK hook_;
};

}  // namespace

std::optional<std::string> showSaveDialog(SaveDialog& dialog) {
    const std::wstring title = widen(dialog.title);
    const std::wstring filters = filterList(dialog.filters);
    const fs::path offered = offeredFile(dialog.fileName, knownFolder(FOLDERID_Documents),
                                         knownFolder(FOLDERID_Profile));
    const std::wstring folder = offered.parent_path().wstring();
    // The name with its folder decides the folder the dialog opens in; if the two are too long
    // for the name field, the folder is given on its own.
    std::wstring name(static_cast<std::size_t>(dialog.maxFileNameLength) + 1, L'\0');
    const std::wstring full = offered.wstring();
    const std::wstring& shown = full.size() < name.size() ? full : offered.filename().wstring();
    shown.copy(name.data(), name.size() - 1);

    OPENFILENAMEW box{};
    box.lStructSize = sizeof box;
    box.lpstrFilter = filters.c_str();
    const auto filterCount = static_cast<int>(dialog.filters.size());
    box.nFilterIndex = dialog.filterIndex >= 1 && dialog.filterIndex <= filterCount
                           ? static_cast<DWORD>(dialog.filterIndex)
                           : 1;
    box.lpstrFile = name.data();
    box.nMaxFile = static_cast<DWORD>(name.size());
    box.lpstrInitialDir = folder.c_str();
    box.lpstrTitle = title.c_str();
    // No question before replacing a file, no extension added; the name is not tried out, so
    // that a folder that does not exist reaches the writer, which reports it.
    box.Flags =
        OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR | OFN_NOTESTFILECREATE;

    const ProgramModal modal;
    box.hwndOwner = modal.owner();
    const PlacementHook placement;
    if (!GetSaveFileNameW(&box)) {
        return std::nullopt;
    }
    dialog.fileName = narrow(name.c_str());
    if (box.nFilterIndex >= 1) {
        dialog.filterIndex = static_cast<int>(box.nFilterIndex);
    }
    return dialog.fileName;
}

}  // namespace platform::win32
