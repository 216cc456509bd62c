#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_output.h"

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
    /// An existing regular file for writing over, as it is: open(2) with O_NOFOLLOW and
    /// O_NONBLOCK, without O_TRUNC.
    virtual int openExisting(const std::string& path);
    /// Room on the disk for the first `length` bytes of the file, its size unchanged:
    /// fallocate(2) with FALLOC_FL_KEEP_SIZE. Fails with EOPNOTSUPP where the file system has no
    /// such call.
    virtual int allocate(int fd, off_t length);
    /// ftruncate(2).
    virtual int truncate(int fd, off_t length);
    /// fstat(2).
    virtual int fstat(int fd, struct stat& info);
    /// A folder, for fsync(2): open(2) with O_DIRECTORY.
    virtual int openFolder(const std::string& path);
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int fchmod(int fd, mode_t mode);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const std::string& from, const std::string& to);
    /// Swaps two entries as one step: renameat2(2) with RENAME_EXCHANGE. Fails with EINVAL
    /// where the file system cannot.
    virtual int exchange(const std::string& first, const std::string& second);
    virtual int unlink(const std::string& path);
    /// The names in a folder, "." and ".." left out.
    virtual int listFolder(const std::string& folder, std::vector<std::string>& names);
    /// Whether process `id` of this computer still runs: kill(2) with signal 0 finds it.
    virtual bool processRuns(unsigned long id);
};

/// replaceFile(path, bytes) over the given system calls.
void replaceFile(const std::string& path, std::string_view bytes, FileSystem& fileSystem);

/// replaceFolderFiles(folder, files) over the given system calls.
void replaceFolderFiles(const std::string& folder, const std::vector<FolderFile>& files,
                        FileSystem& fileSystem);

/// The Windows system error number matching a POSIX errno value; 29 (device error) for any errno
/// without a closer match.
int systemErrorNumber(int errnoValue);

}  // namespace platform
