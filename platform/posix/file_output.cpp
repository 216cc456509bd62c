#include "platform/file_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>

#include "platform/file_name.h"
#include "platform/io_error.h"
#include "platform/posix/file_system.h"
#include "platform/posix/termination.h"

namespace platform {

int FileSystem::lstat(const std::string& path, struct stat& info) {
    return ::lstat(path.c_str(), &info);
}

int FileSystem::readlink(const std::string& path, std::string& target) {
    // The link's length is not known beforehand; a result that fills the buffer may be cut.
    for (std::size_t size = 256;; size *= 2) {
        target.resize(size);
        const ssize_t length = ::readlink(path.c_str(), target.data(), size);
        if (length < 0) {
            return -1;
        }
        if (static_cast<std::size_t>(length) < size) {
            target.resize(static_cast<std::size_t>(length));
            return 0;
        }
    }
}

int FileSystem::checkWritable(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS);
}

int FileSystem::createUnnamed(const std::string& folder, mode_t mode) {
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

int FileSystem::linkUnnamed(int fd, const std::string& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
}

int FileSystem::createNew(const std::string& path, mode_t mode) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
}

int FileSystem::truncateExisting(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
}

int FileSystem::openFolder(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

ssize_t FileSystem::write(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}
int FileSystem::fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}
int FileSystem::fsync(int fd) {
    return ::fsync(fd);
}
int FileSystem::close(int fd) {
    return ::close(fd);
}

int FileSystem::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

int FileSystem::unlink(const std::string& path) {
    return ::unlink(path.c_str());
}

namespace {

// As the system resolves a path: more links in a row than this is a loop.
constexpr int MaxLinks = 40;
constexpr int MaxNameTries = 100;
constexpr mode_t PermissionBits = 0777;

[[noreturn]] void throwErrno() {
    throw IoError(systemErrorNumber(errno));
}

void check(int result) {
    if (result < 0) {
        throwErrno();
    }
}

// "dir/name" -> "dir/", "name" -> "": the folder part, ready to have a name appended.
std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

// The regular file the name leads to after all symbolic links, and its permission bits when it
// exists already.
struct Target {
    std::string path;
    std::optional<mode_t> permissions;
};

Target resolveTarget(std::string path, FileSystem& fs) {
    for (int links = 0;; ++links) {
        struct stat info {};
        if (fs.lstat(path, info) != 0) {
            // A new file; a missing folder shows when the file is created there.
            if (errno == ENOENT) {
                return {path, std::nullopt};
            }
            throwErrno();
        }
        if (!S_ISLNK(info.st_mode)) {
            if (!S_ISREG(info.st_mode)) {
                throw IoError(error_number::AccessDenied);
            }
            // The rename would replace a read-only file; refuse it as writing it in place would.
            check(fs.checkWritable(path));
            return {path, info.st_mode & PermissionBits};
        }
        if (links == MaxLinks) {
            errno = ELOOP;
            throwErrno();
        }
        std::string link;
        check(fs.readlink(path, link));
        path = link.starts_with('/') ? link : folderOf(path) + link;
    }
}

std::string temporaryName(int attempt) {
    // Uniqueness comes from O_EXCL; the name only has to make a clash unlikely.
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    char name[64];
    std::snprintf(name, sizeof name, ".ege-physics-%d-%llx-%d.tmp", static_cast<int>(::getpid()),
                  static_cast<unsigned long long>(ticks), attempt);
    return name;
}

// Tries names beside the target until `make` takes one that is not there yet.
template <class Make>
std::string takeTemporaryName(const std::string& folder, Make make) {
    for (int attempt = 0;; ++attempt) {
        std::string path = folder + temporaryName(attempt);
        if (make(path) >= 0) {
            return path;
        }
        if (errno != EEXIST || attempt == MaxNameTries) {
            throwErrno();
        }
    }
}

void writeAll(FileSystem& fs, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = fs.write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written == 0) {
            // Not expected of a regular file; without it the loop would never end.
            errno = EIO;
        }
        if (written <= 0) {
            throwErrno();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// A new file beside the target that takes the target's place only once it holds every byte on
// the disk. Removed on any failure: unnamed, it vanishes with its descriptor; a name it was given
// is taken away again.
class NewFile {
  public:
    NewFile(FileSystem& fs, const std::string& folder, mode_t mode) : fs_(fs) {
        fd_ = fs_.createUnnamed(folder.empty() ? "." : folder, mode);
        if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
            // The file system makes no unnamed files: the new file has a hidden name from the
            // start, and termination waits until it is in place.
            held_.emplace();
            path_ = takeTemporaryName(
                folder, [&](const std::string& path) { return fd_ = fs_.createNew(path, mode); });
        }
        check(fd_);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    ~NewFile() {
        if (fd_ >= 0) {
            fs_.close(fd_);
        }
        if (!path_.empty() && !placed_) {
            fs_.unlink(path_);
        }
    }

    int fd() const { return fd_; }

    /// Gives the file a temporary name if it has none yet and closes it: it is then ready to
    /// take the target's place. Termination waits from here until the file is in place.
    void close(const std::string& folder) {
        held_.emplace();
        if (path_.empty()) {
            path_ = takeTemporaryName(
                folder, [&](const std::string& path) { return fs_.linkUnnamed(fd_, path); });
        }
        const int result = fs_.close(fd_);
        // Closed even when it reports an error: never close it twice.
        fd_ = -1;
        check(result);
    }

    void renameTo(const std::string& target) {
        check(fs_.rename(path_, target));
        placed_ = true;
    }

  private:
    FileSystem& fs_;
    std::optional<TerminationHeld> held_;
    std::string path_;
    int fd_ = -1;
    bool placed_ = false;
};

// The new bytes over the existing file itself, where the folder takes no new file but the file
// may be written: as an editor saves it. Termination waits until the file is whole again.
void writeInPlace(FileSystem& fs, const std::string& target, std::string_view bytes) {
    const TerminationHeld held;
    const int fd = fs.truncateExisting(target);
    check(fd);
    try {
        writeAll(fs, fd, bytes);
        check(fs.fsync(fd));
    } catch (...) {
        fs.close(fd);
        throw;
    }
    check(fs.close(fd));
}

// The folder's entry for the new name reaches the disk too, so that the replaced file cannot
// come back after a power cut.
void syncFolder(FileSystem& fs, const std::string& folder) {
    const int fd = fs.openFolder(folder.empty() ? "." : folder);
    check(fd);
    const int synced = fs.fsync(fd);
    fs.close(fd);
    check(synced);
}

// Runs a step of putting the new file in the target's place; false when permissions refuse it
// (the folder takes no new file, or no renaming over the target) and the target may be written
// in place instead.
template <class Step>
bool permitted(const Target& target, Step step) {
    try {
        step();
        return true;
    } catch (const IoError& error) {
        if (target.permissions && error.number() == error_number::AccessDenied) {
            return false;
        }
        throw;
    }
}

// Writes the bytes into a new file that replaces the target; false when permissions refuse it
// before the target was touched.
bool replaceThroughNewFile(FileSystem& fs, const Target& target, std::string_view bytes) {
    const std::string folder = folderOf(target.path);
    // Until the new file has a name, ending the program leaves nothing behind.
    std::optional<EndAtOnceWhileWriting> atOnce(std::in_place);
    // Only the owner may read the new content until it has the replaced file's bits.
    std::optional<NewFile> file;
    if (!permitted(target, [&] { file.emplace(fs, folder, target.permissions ? 0600 : 0666); })) {
        return false;
    }
    if (target.permissions) {
        check(fs.fchmod(file->fd(), *target.permissions));
    }
    writeAll(fs, file->fd(), bytes);
    check(fs.fsync(file->fd()));
    file->close(folder);
    atOnce.reset();
    if (!permitted(target, [&] { file->renameTo(target.path); })) {
        return false;
    }
    syncFolder(fs, folder);
    return true;
}

}  // namespace

void replaceFile(const std::string& path, std::string_view bytes, FileSystem& fileSystem) {
    if (!isValidFileName(path)) {
        throw IoError(error_number::InvalidFileName);
    }
    const Target target = resolveTarget(path, fileSystem);
    if (!replaceThroughNewFile(fileSystem, target, bytes)) {
        writeInPlace(fileSystem, target.path, bytes);
    }
}

void replaceFile(const std::string& path, std::string_view bytes) {
    FileSystem posix;
    replaceFile(path, bytes, posix);
}

}  // namespace platform
