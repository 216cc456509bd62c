#include "platform/file_output.h"

#include "platform/posix/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>

#include "platform/io_error.h"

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

int FileSystem::createNew(const std::string& path, mode_t mode) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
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

// A new file beside the target; removed again unless it was renamed into place.
class TemporaryFile {
  public:
    TemporaryFile(FileSystem& fs, const std::string& folder, mode_t mode) : fs_(fs) {
        for (int attempt = 0; fd_ < 0; ++attempt) {
            path_ = folder + temporaryName(attempt);
            fd_ = fs_.createNew(path_, mode);
            if (fd_ < 0 && (errno != EEXIST || attempt == MaxNameTries)) {
                throwErrno();
            }
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile() {
        if (fd_ >= 0) {
            fs_.close(fd_);
        }
        if (!renamed_) {
            fs_.unlink(path_);
        }
    }

    int fd() const { return fd_; }

    void close() {
        const int result = fs_.close(fd_);
        // Closed even when it reports an error: never close it twice.
        fd_ = -1;
        check(result);
    }

    void renameTo(const std::string& target) {
        check(fs_.rename(path_, target));
        renamed_ = true;
    }

  private:
    FileSystem& fs_;
    std::string path_;
    int fd_ = -1;
    bool renamed_ = false;
};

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

}  // namespace

void replaceFile(const std::string& path, std::string_view bytes, FileSystem& fileSystem) {
    if (path.empty() || path.find('\0') != std::string::npos) {
        throw IoError(error_number::InvalidFileName);
    }
    const Target target = resolveTarget(path, fileSystem);
    // Only the owner may read the new content until it has the replaced file's bits.
    TemporaryFile temporary(fileSystem, folderOf(target.path), target.permissions ? 0600 : 0666);
    if (target.permissions) {
        check(fileSystem.fchmod(temporary.fd(), *target.permissions));
    }
    writeAll(fileSystem, temporary.fd(), bytes);
    check(fileSystem.fsync(temporary.fd()));
    temporary.close();
    temporary.renameTo(target.path);
}

void replaceFile(const std::string& path, std::string_view bytes) {
    FileSystem posix;
    replaceFile(path, bytes, posix);
}

}  // namespace platform
