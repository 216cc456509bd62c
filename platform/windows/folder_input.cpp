/*
 * Lists a folder's entries with their kinds and reads the start of a file, through the Win32 API.
 * folderEntries first checks that the folder exists and is a folder, then lists it with
 * FindFirstFileExW, skipping "." and "..", and classifies each entry with entryKind; a link that
 * is not a folder is opened with no access rights only to learn what it leads to. readFileStart
 * opens a file without following links, refuses anything but a plain disk file, and reads at most
 * `limit` bytes. Owned closes each search or file handle when it leaves scope.
 */
#include "platform/folder_input.h"

#include <windows.h>

#include <algorithm>

#include "platform/io_error.h"
#include "platform/windows/wide.h"

namespace platform {
namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

[[noreturn]] void throwLastError() {
    throw IoError(static_cast<int>(GetLastError()));
}

// A search or a file, closed by `Close` when it goes out of scope.
template <BOOL(WINAPI* Close)(HANDLE)>
class Owned {
  public:
    explicit Owned(HANDLE handle) : handle_(handle) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() {
        // A failed CreateFileW or FindFirstFileExW yields INVALID_HANDLE_VALUE, so nothing is
        // closed for it.
        if (handle_ != INVALID_HANDLE_VALUE) {
            Close(handle_);
        }
    }
    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

using Search = Owned<FindClose>;
using File = Owned<CloseHandle>;

void checkFolder(const std::wstring& folder) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        // A missing folder or path is reported as an invalid file name rather than as the system's
        // code.
        throw IoError(error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                          ? error_number::InvalidFileName
                          : static_cast<int>(error));
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        throw IoError(error_number::NotAFolder);
    }
}

// What a link (a reparse point) leads to, learnt from the system's metadata alone: the target
// is opened without any right to read or write it.
EntryKind linkKind(const std::wstring& path) {
    // Opening follows the link; FILE_FLAG_BACKUP_SEMANTICS lets the open succeed when the target
    // is a folder.
    const File target(CreateFileW(path.c_str(), 0, ShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (target.get() == INVALID_HANDLE_VALUE) {
        switch (GetLastError()) {
            case ERROR_FILE_NOT_FOUND:
            case ERROR_PATH_NOT_FOUND:
                return EntryKind::DanglingLink;
            // The system gives this when a name cannot be resolved through its links, as in a
            // loop.
            case ERROR_CANT_RESOLVE_FILENAME:
                return EntryKind::LinkLoop;
            default:
                return EntryKind::Unknown;
        }
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(target.get(), &info)) {
        return EntryKind::Unknown;
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return EntryKind::LinkToFolder;
    }
    return GetFileType(target.get()) == FILE_TYPE_DISK ? EntryKind::LinkToFile
                                                       : EntryKind::LinkToOther;
}

EntryKind entryKind(const std::string& folder, const WIN32_FIND_DATAW& entry) {
    const bool folderEntry = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // A folder link is not opened: it is called LinkToFolder whatever it leads to.
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return folderEntry ? EntryKind::LinkToFolder
                           : linkKind(widen(pathInFolder(folder, narrow(entry.cFileName))));
    }
    return folderEntry ? EntryKind::Folder : EntryKind::RegularFile;
}

}  // namespace

std::vector<FolderEntry> folderEntries(const std::string& folder) {
    const std::wstring wideFolder = widen(folder);
    checkFolder(wideFolder);
    WIN32_FIND_DATAW entry{};
    const Search search(FindFirstFileExW(widen(pathInFolder(folder, "*")).c_str(), FindExInfoBasic,
                                         &entry, FindExSearchNameMatch, nullptr,
                                         FIND_FIRST_EX_LARGE_FETCH));
    std::vector<FolderEntry> found;
    if (search.get() == INVALID_HANDLE_VALUE) {
        // An empty drive has not even "." to list.
        if (GetLastError() == ERROR_FILE_NOT_FOUND) {
            return found;
        }
        throwLastError();
    }
    do {
        const std::wstring_view name = entry.cFileName;
        if (name != L"." && name != L"..") {
            found.push_back({narrow(name), entryKind(folder, entry)});
        }
    } while (FindNextFileW(search.get(), &entry));
    // The loop ends when FindNextFileW fails; only ERROR_NO_MORE_FILES means the listing is
    // complete, and any other error throws instead of returning a partial list.
    if (GetLastError() != ERROR_NO_MORE_FILES) {
        throwLastError();
    }
    return found;
}

std::string pathInFolder(const std::string& folder, const std::string& name) {
    // No separator is added after one already there or after a drive colon, so "C:" and "x" give
    // "C:x", and an empty folder gives the name alone.
    if (folder.empty() || folder.ends_with('\\') || folder.ends_with('/') ||
        folder.ends_with(':')) {
        return folder + name;
    }
    return folder + "\\" + name;
}

std::string readFileStart(const std::string& path, std::size_t limit) {
    // A link put in the file's place is opened itself, not followed, and refused.
    const File file(CreateFileW(widen(path).c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        throwLastError();
    }
    BY_HANDLE_FILE_INFORMATION info{};
    // Checked on the open handle, so the file checked is the one that is read.
    if (GetFileType(file.get()) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        throw IoError(error_number::AccessDenied);
    }
    // Room for the whole file as it is now and a byte more, so that its end shows at once.
    LARGE_INTEGER length{};
    if (!GetFileSizeEx(file.get(), &length)) {
        throwLastError();
    }
    // For a 10-byte file and a limit of 100 the buffer holds 11 bytes: 10 are read, the next read
    // returns 0 and the loop stops at 10. With a limit of 5 the buffer holds 5 and the loop stops
    // at the limit without another read.
    std::string bytes(std::min(limit, static_cast<std::size_t>(length.QuadPart) + 1), '\0');
    std::size_t size = 0;
    while (size < limit) {
        if (size == bytes.size()) {
            // Doubling is capped at `limit`, so the result never exceeds it.
            bytes.resize(std::min(limit, 2 * bytes.size()));  // it has grown meanwhile
        }
        // Each read is capped at 1 GiB so that its length fits a DWORD.
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - size, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(file.get(), bytes.data() + size, chunk, &got, nullptr)) {
            throwLastError();
        }
        if (got == 0) {
            break;
        }
        size += got;
    }
    // Trimmed to the bytes actually read, which a shrunken file leaves fewer of.
    bytes.resize(size);
    return bytes;
}

}  // namespace platform
