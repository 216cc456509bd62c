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
    /// A new file for writing only: open(2) with O_CREAT | O_EXCL | O_CLOEXEC; the descriptor.
    virtual int createNew(const std::string& path, mode_t mode);
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int fchmod(int fd, mode_t mode);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int unlink(const std::string& path);
};

/// Replaces the file `path` with `bytes` as one step, or creates it: the bytes go to a new file in
/// the same folder, reach the disk, and only then take the name. On any failure throws IoError
/// and leaves an existing file as it was, with no temporary file behind. A replaced file keeps its
/// permission bits; a symbolic link keeps its place and its target is replaced. A name that is a
/// folder, a device or a pipe is never written: IoError 5, "File access denied".
void replaceFile(const std::string& path, std::string_view bytes);
void replaceFile(const std::string& path, std::string_view bytes, FileSystem& fileSystem);

}  // namespace platform
