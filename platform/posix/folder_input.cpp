/*
 * Lists a folder's entries with the kind of each, and reads the start of a regular file up to a
 * byte limit. folderEntries walks the folder with readdir and classifies each name through fstatat
 * against the open folder's descriptor: first the entry itself, then, for a symbolic link, what it
 * leads to. readFileStart opens the path without following a final link and without blocking,
 * refuses anything but a regular file, and reads into a buffer sized from fstat that grows if the
 * file has grown. Failures become IoError through systemErrorNumber.
 */
#include "platform/folder_input.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/io_error.h"
#include "platform/posix/file_system.h"

namespace platform {
namespace {

[[noreturn]] void throwErrno() {
    throw IoError(systemErrorNumber(errno));
}

struct FolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

// Closes a descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(fd_); }
    int get() const { return fd_; }

  private:
    int fd_;
};

EntryKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return EntryKind::RegularFile;
    }
    if (S_ISDIR(mode)) {
        return EntryKind::Folder;
    }
    if (S_ISFIFO(mode)) {
        return EntryKind::Pipe;
    }
    if (S_ISSOCK(mode)) {
        return EntryKind::Socket;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return EntryKind::Device;
    }
    return EntryKind::Unknown;
}

// What a symbolic link leads to, learnt from the system's metadata alone: nothing is opened.
EntryKind linkKind(int folder, const char* name) {
    struct stat info {};
    // Flags 0 follow the link. ENOENT or ENOTDIR means its target, or a folder on the way to it,
    // is missing.
    if (::fstatat(folder, name, &info, 0) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return EntryKind::DanglingLink;
        }
        return errno == ELOOP ? EntryKind::LinkLoop : EntryKind::Unknown;
    }
    switch (kindOf(info.st_mode)) {
        case EntryKind::RegularFile:
            return EntryKind::LinkToFile;
        case EntryKind::Folder:
            return EntryKind::LinkToFolder;
        default:
            return EntryKind::LinkToOther;
    }
}

EntryKind entryKind(int folder, const char* name) {
    struct stat info {};
    // A failure here, such as an entry removed since readdir named it, yields Unknown rather than
    // failing the whole listing.
    if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
        return EntryKind::Unknown;
    }
    return S_ISLNK(info.st_mode) ? linkKind(folder, name) : kindOf(info.st_mode);
}

}  // namespace

std::vector<FolderEntry> folderEntries(const std::string& folder) {
    const std::unique_ptr<DIR, FolderCloser> entries(::opendir(folder.c_str()));
    if (!entries) {
        if (errno == ENOTDIR) {
            throw IoError(error_number::NotAFolder);
        }
        throwErrno();
    }
    std::vector<FolderEntry> found;
    // readdir returns null both at the end and on error; only a reset errno tells the two apart
    // afterwards.
    errno = 0;
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            // The name is resolved against the open folder's descriptor, so no path is built from
            // the folder string.
            found.push_back({std::string(name), entryKind(::dirfd(entries.get()), entry->d_name)});
        }
        errno = 0;
    }
    if (errno != 0) {
        throwErrno();
    }
    return found;
}

std::string pathInFolder(const std::string& folder, const std::string& name) {
    // "a" and "b" give "a/b", "a/" and "b" give "a/b", and "" and "b" give "b".
    return folder.empty() || folder.ends_with('/') ? folder + name : folder + "/" + name;
}

std::string readFileStart(const std::string& path, std::size_t limit) {
    // Non-blocking, so that a pipe put in the file's place does not wait for a writer; a link put
    // there is not followed.
    const Descriptor file(
        ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
    if (file.get() < 0) {
        // With O_NOFOLLOW, ELOOP means the last part of the path is a symbolic link, which is
        // refused like any other non-file.
        if (errno == ELOOP) {
            throw IoError(error_number::AccessDenied);
        }
        throwErrno();
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        throwErrno();
    }
    if (!S_ISREG(info.st_mode)) {
        throw IoError(error_number::AccessDenied);
    }
    // Room for the whole file as it is now and a byte more, so that its end shows at once.
    std::string bytes(std::min(limit, static_cast<std::size_t>(info.st_size) + 1), '\0');
    std::size_t size = 0;
    // With limit 100 and a 10-byte file, the buffer holds 11 bytes; the first read returns 10 and
    // the next returns 0. If the file grew to fill all 11, the buffer doubles to min(100, 22).
    while (size < limit) {
        if (size == bytes.size()) {
            bytes.resize(std::min(limit, 2 * bytes.size()));  // it has grown meanwhile
        }
        const ssize_t got = ::read(file.get(), bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throwErrno();
        }
        // A read of 0 bytes is the end of the file.
        if (got == 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace platform
