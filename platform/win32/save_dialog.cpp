#include "platform/win32/save_dialog.h"

#include <windows.h>
// After windows.h:
#include <commdlg.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>

#include "platform/offered_file.h"
#include "platform/win32/dialog_placement.h"
#include "platform/win32/prompt_dialog.h"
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
    const SystemDialogPlacement placement;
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
