#include "platform/file_output.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/file_name.h"
#include "platform/io_error.h"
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

std::wstring temporaryName(int attempt) {
    // Uniqueness comes from CREATE_NEW; the name only has to make a clash unlikely.
    wchar_t name[64];
    std::swprintf(name, std::size(name), L".ege-physics-%lu-%llx-%d.tmp", GetCurrentProcessId(),
                  static_cast<unsigned long long>(GetTickCount64()), attempt);
    return name;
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
// may be written: as an editor saves it.
void writeInPlace(const std::wstring& target, std::string_view bytes) {
    Handle file(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        throwLastError();
    }
    writeAll(file.get(), bytes);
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

}  // namespace platform
