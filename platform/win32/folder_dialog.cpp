/*
 * Asks for a folder with the system's file-open dialog in folder mode, and opens a path with the
 * shell's default action. chooseFolder() returns the file-system path, or nothing when the dialog
 * cannot be made, is cancelled or yields no path. Released frees each COM pointer on every return,
 * and a SystemDialogPlacement lives across Show() so the dialog is placed as it appears.
 */
#include "platform/win32/folder_dialog.h"

#include <windows.h>
// After windows.h:
#include <shellapi.h>
#include <shobjidl.h>

#include "platform/win32/dialog_placement.h"
#include "platform/windows/wide.h"

namespace platform::win32 {
namespace {

// Releases a COM interface when it goes out of scope.
template <class Interface>
class Released {
  public:
    Released() = default;
    Released(const Released&) = delete;
    Released& operator=(const Released&) = delete;
    ~Released() {
        if (pointer_ != nullptr) {
            pointer_->Release();
        }
    }
    Interface* operator->() const { return pointer_; }
    Interface** put() { return &pointer_; }

  private:
    Interface* pointer_ = nullptr;
};

// The chosen item's path in the file system.
std::optional<std::string> fileSystemPath(IShellItem& item) {
    wchar_t* path = nullptr;
    if (FAILED(item.GetDisplayName(SIGDN_FILESYSPATH, &path))) {
        return std::nullopt;
    }
    std::string chosen = narrow(path);
    // GetDisplayName's string belongs to the caller and is freed with CoTaskMemFree once it has
    // been narrowed.
    CoTaskMemFree(path);
    return chosen;
}

}  // namespace

std::optional<std::string> chooseFolder(const std::string& title, const std::string& confirm) {
    Released<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IFileOpenDialog, reinterpret_cast<void**>(dialog.put())))) {
        return std::nullopt;
    }
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // The dialog's existing options are kept. FOS_FORCEFILESYSTEM limits the choice to items with
    // a file-system path, which fileSystemPath() needs.
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    dialog->SetTitle(widen(title).c_str());
    dialog->SetOkButtonLabel(widen(confirm).c_str());
    Released<IShellItem> chosen;
    // It is made right before Show() and ends with this function, so its hook is active only while
    // this dialog runs.
    const SystemDialogPlacement placement;
    // A cancel also makes Show() fail, so it too returns nothing.
    if (FAILED(dialog->Show(nullptr)) || FAILED(dialog->GetResult(chosen.put()))) {
        return std::nullopt;
    }
    return fileSystemPath(*chosen.operator->());
}

bool openWithShell(const std::string& path) {
    // ShellExecuteW's HINSTANCE result carries only a status number.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", widen(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // Values above 32 mean success.
    return result > 32;
}

}  // namespace platform::win32
