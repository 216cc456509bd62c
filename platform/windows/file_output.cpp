#include "platform/file_output.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/file_name.h"
#include "platform/io_error.h"
#include "platform/temporary_name.h"
#include "platform/windows/wide.h"

namespace platform {
namespace {

constexpr int MaxNameTries = 100;
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

[[noreturn]] void throwLastError() {
    throw IoError(static_cast<int>(GetLastError()));
}

void check(BOOL succeeded) {
    if (!succeeded) {
        throwLastError();
    }
}

// Closes a handle when it goes out of scope.
class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { close(); }

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

    /// Whether closing succeeded. Closed even when it reports an error: never closed twice.
    BOOL close() {
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        return handle == INVALID_HANDLE_VALUE || CloseHandle(handle);
    }

  private:
    HANDLE handle_;
};

// "C:\dir\name" -> "C:\dir\", "C:name" -> "C:", "name" -> "": the folder part, ready to have a
// name appended.
std::wstring folderOf(const std::wstring& path) {
    return path.substr(0, path.find_last_of(L"\\/:") + 1);
}

// The full path of an open file, links followed.
std::wstring finalPath(HANDLE file) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()), 0);
        if (length == 0) {
            throwLastError();
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(length);
    }
}

// The file the name leads to, links followed, and whether it exists. An existing one must be a
// file on a disk that the program could open for writing as it is; the replacement then takes its
// place.
struct Target {
    std::wstring path;
    bool exists = false;
};

Target resolveTarget(const std::wstring& path) {
    const Handle existing(CreateFileW(path.c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!existing.valid()) {
        const DWORD error = GetLastError();
        // A new file; a missing folder shows when the file is created there.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return {path};
        }
        throw IoError(static_cast<int>(error));
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(existing.get()) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(existing.get(), &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        // Windows refuses to open a read-only file for writing; an administrator (or Wine run
        // by root) may be let through, so the attribute is checked as well.
        throw IoError(error_number::AccessDenied);
    }
    return {finalPath(existing.get()), true};
}

TemporaryOwner thisProcess() {
    static const unsigned host = [] {
        wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
        DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
        GetComputerNameW(name, &length);
        return hostTag(narrow(name));
    }();
    return {GetCurrentProcessId(), host};
}

std::wstring temporaryName(int attempt) {
    // Uniqueness comes from CREATE_NEW; the name only has to make a clash unlikely.
    return widen(temporaryFileName(
        thisProcess(), GetTickCount64() * 128 + static_cast<unsigned long long>(attempt)));
}

bool processRuns(unsigned long id) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (process == nullptr) {
        // A process of another user may not be opened: it runs.
        return GetLastError() != ERROR_INVALID_PARAMETER;
    }
    DWORD status = 0;
    const bool running = GetExitCodeProcess(process, &status) && status == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

// Removes the temporary files in `folder` that a save on this computer left when its process was
// ended between writing its new file and putting it in place; files of processes that still run,
// and of other computers sharing the folder, stay. Best effort: a save that has succeeded does
// not fail for it.
void removeLeftTemporaries(const std::wstring& folder) {
    WIN32_FIND_DATAW entry{};
    const HANDLE search =
        FindFirstFileExW((folder + L".ege-physics-*.tmp").c_str(), FindExInfoBasic, &entry,
                         FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    const TemporaryOwner self = thisProcess();
    do {
        const std::optional<TemporaryOwner> owner = temporaryFileOwner(narrow(entry.cFileName));
        const DWORD kind = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
        if (owner && owner->host == self.host && owner->process != self.process &&
            (entry.dwFileAttributes & kind) == 0 && !processRuns(owner->process)) {
            const std::wstring path = folder + entry.cFileName;
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(path.c_str());
        }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

// A new hidden file with a unique name in `folder`, open for writing; its name goes to `path`.
// Hidden, so that a program killed while writing leaves nothing in the student's view.
HANDLE createTemporary(const std::wstring& folder, std::wstring& path) {
    for (int attempt = 0;; ++attempt) {
        path = folder + temporaryName(attempt);
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            return file;
        }
        if (GetLastError() != ERROR_FILE_EXISTS || attempt == MaxNameTries) {
            throwLastError();
        }
    }
}

// A new file beside the target; deleted again unless it was moved into place.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::wstring& folder) : file_(createTemporary(folder, path_)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile() {
        if (!moved_) {
            file_.close();
            DeleteFileW(path_.c_str());
        }
    }

    HANDLE handle() const { return file_.get(); }
    void close() { check(file_.close()); }

    /// The file takes the target's place, no longer hidden: the replaced file's attributes go
    /// with it.
    void moveTo(const std::wstring& target) {
        check(SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_NORMAL));
        check(MoveFileExW(path_.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
        moved_ = true;
    }

    /// Takes the moved file back from the target's place, to be deleted with this object.
    void moveBack(const std::wstring& target) {
        if (MoveFileExW(target.c_str(), path_.c_str(), MOVEFILE_WRITE_THROUGH)) {
            moved_ = false;
        }
    }

  private:
    std::wstring path_;  // before file_, which is created with it
    Handle file_;
    bool moved_ = false;
};

void writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        check(WriteFile(file, bytes.data(), chunk, &written, nullptr));
        if (written == 0) {
            // Not expected of a disk file; without it the loop would never end.
            throw IoError(error_number::DeviceError);
        }
        bytes.remove_prefix(written);
    }
}

// The new bytes over the existing file itself, where the folder takes no new file but the file
// may be written: as an editor saves it. The room comes first, so that a full disk fails with the
// old bytes untouched; then the bytes go over the old ones, the file is cut to their length and
// flushed. Where the system cannot make room beforehand (Wine cannot), only new bytes no longer
// than the old ones are written.
void writeInPlace(const std::wstring& target, std::string_view bytes) {
    Handle file(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid()) {
        throwLastError();
    }
    LARGE_INTEGER length{};
    check(GetFileSizeEx(file.get(), &length));
    FILE_ALLOCATION_INFO room{};
    room.AllocationSize.QuadPart = static_cast<LONGLONG>(bytes.size());
    if (!SetFileInformationByHandle(file.get(), FileAllocationInfo, &room, sizeof room)) {
        const DWORD error = GetLastError();
        const bool noSuchCall = error == ERROR_CALL_NOT_IMPLEMENTED ||
                                error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED;
        if (!noSuchCall) {
            throw IoError(static_cast<int>(error));
        }
        if (length.QuadPart < room.AllocationSize.QuadPart) {
            throw IoError(error_number::AccessDenied);
        }
    }
    writeAll(file.get(), bytes);
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(bytes.size());
    check(SetFileInformationByHandle(file.get(), FileEndOfFileInfo, &end, sizeof end));
    check(FlushFileBuffers(file.get()));
    check(file.close());
}

// Writes the bytes into a new file that replaces the target; false when the folder takes no new
// file and the existing target may be written in place instead. (A target that another program
// keeps from being replaced is an error, not written under that program.)
bool replaceThroughNewFile(const Target& target, std::string_view bytes) {
    std::optional<TemporaryFile> temporary;
    try {
        temporary.emplace(folderOf(target.path));
    } catch (const IoError& error) {
        if (target.exists && error.number() == error_number::AccessDenied) {
            return false;
        }
        throw;
    }
    writeAll(temporary->handle(), bytes);
    check(FlushFileBuffers(temporary->handle()));
    temporary->close();
    temporary->moveTo(target.path);
    removeLeftTemporaries(folderOf(target.path));
    return true;
}

}  // namespace

void replaceFile(const std::string& path, std::string_view bytes) {
    if (!isValidFileName(path)) {
        throw IoError(error_number::InvalidFileName);
    }
    const Target target = resolveTarget(widen(path));
    if (!replaceThroughNewFile(target, bytes)) {
        writeInPlace(target.path, bytes);
    }
}

namespace {

// What stands at a name of the folder, found without following it: whether there is an entry
// to replace, and whether it is a regular file (which can be put back should a later file fail).
struct Entry {
    bool exists = false;
    bool regular = false;
};

Entry entryAt(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) {
            return {};
        }
        throw IoError(static_cast<int>(error));
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        // A link of some kind: replaced itself, never followed.
        return {true, false};
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        throw IoError(error_number::AccessDenied);
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        throw IoError(error_number::AccessDenied);
    }
    // A file that another program keeps from being replaced is found before anything is written.
    const Handle replaceable(CreateFileW(path.c_str(), DELETE, ShareAll, nullptr, OPEN_EXISTING,
                                         FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!replaceable.valid()) {
        throwLastError();
    }
    return {true, true};
}

// One file of the set: its place, the new file under its temporary name, and a second name of
// the replaced file that puts it back should a later file fail (none where the file system has
// no such names).
struct Prepared {
    std::wstring path;
    Entry entry;
    std::optional<TemporaryFile> file;
    std::wstring kept;
    bool placed = false;
};

void place(Prepared& file, const std::wstring& folder) {
    if (file.entry.regular) {
        for (int attempt = 0; attempt <= MaxNameTries && file.kept.empty(); ++attempt) {
            const std::wstring kept = folder + temporaryName(attempt);
            if (CreateHardLinkW(kept.c_str(), file.path.c_str(), nullptr)) {
                file.kept = kept;
            } else if (GetLastError() != ERROR_ALREADY_EXISTS) {
                break;
            }
        }
    }
    file.file->moveTo(file.path);
    file.placed = true;
}

void undo(Prepared& file) {
    if (!file.placed) {
        return;
    }
    if (!file.kept.empty()) {
        if (MoveFileExW(file.kept.c_str(), file.path.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            file.kept.clear();
        }
    } else if (!file.entry.exists) {
        file.file->moveBack(file.path);
    }
}

}  // namespace

void replaceFolderFiles(const std::string& folder, const std::vector<FolderFile>& files) {
    std::wstring prefix = widen(folder);
    if (!prefix.empty() && prefix.find_last_of(L"\\/:") != prefix.size() - 1) {
        prefix += L'\\';
    }
    std::vector<Prepared> prepared(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        FolderFileError::forFile(i, [&] {
            if (!isValidFileName(files[i].name) ||
                files[i].name.find_first_of("\\/:") != std::string::npos) {
                throw IoError(error_number::InvalidFileName);
            }
            prepared[i].path = prefix + widen(files[i].name);
            prepared[i].entry = entryAt(prepared[i].path);
        });
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        FolderFileError::forFile(i, [&] {
            prepared[i].file.emplace(prefix);
            writeAll(prepared[i].file->handle(), files[i].bytes);
            check(FlushFileBuffers(prepared[i].file->handle()));
            prepared[i].file->close();
        });
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        try {
            FolderFileError::forFile(i, [&] { place(prepared[i], prefix); });
        } catch (const FolderFileError&) {
            for (std::size_t back = i + 1; back-- > 0;) {
                undo(prepared[back]);
            }
            for (Prepared& file : prepared) {
                if (!file.kept.empty()) {
                    DeleteFileW(file.kept.c_str());
                }
            }
            throw;
        }
    }
    for (const Prepared& file : prepared) {
        if (!file.kept.empty()) {
            DeleteFileW(file.kept.c_str());
        }
    }
    removeLeftTemporaries(prefix);
}

}  // namespace platform
