#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>

namespace platform {

/// The system calls the file writer makes, each as the POSIX call: -1 with errno set on failure.
/// Tests derive from it to make a chosen call fail.
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    /// lstat(2): the entry itself, a symbolic link not followed.
    virtual int lstat(const std::string& path, struct stat& info);
    /// readlink(2) into `target`, however long the link's text.
    virtual int readlink(const std::string& path, std::string& target);
    /// Whether the effective user may write the file: faccessat(2) with W_OK and AT_EACCESS.
    virtual int checkWritable(const std::string& path);
    /// A new file without a name in `folder`, for writing only: open(2) with O_TMPFILE; the
    /// descriptor. Fails with EOPNOTSUPP or EISDIR where the file system cannot make one.
    virtual int createUnnamed(const std::string& folder, mode_t mode);
    /// Gives an unnamed file its first name: linkat(2) of /proc/self/fd/N, which needs no
    /// privilege, unlike linking the descriptor itself.
    virtual int linkUnnamed(int fd, const std::string& path);
    /// A new file for writing only: open(2) with O_CREAT | O_EXCL | O_CLOEXEC; the descriptor.
    virtual int createNew(const std::string& path, mode_t mode);
    /// An existing regular file emptied for writing: open(2) with O_TRUNC | O_NOFOLLOW.
    virtual int truncateExisting(const std::string& path);
    /// A folder, for fsync(2): open(2) with O_DIRECTORY.
    virtual int openFolder(const std::string& path);
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int fchmod(int fd, mode_t mode);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int unlink(const std::string& path);
};

/// replaceFile(path, bytes) over the given system calls.
void replaceFile(const std::string& path, std::string_view bytes, FileSystem& fileSystem);

/// The Windows system error number matching a POSIX errno value; 29 (device error) for any errno
/// without a closer match.
int systemErrorNumber(int errnoValue);

}  // namespace platform
