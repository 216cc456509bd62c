#include "platform/file_output.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "platform/file_name.h"
#include "platform/io_error.h"
#include "platform/posix/file_system.h"
#include "platform/posix/termination.h"
#include "platform/temporary_name.h"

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

int FileSystem::openExisting(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK);
}

int FileSystem::allocate(int fd, off_t length) {
    return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length);
}

int FileSystem::truncate(int fd, off_t length) {
    return ::ftruncate(fd, length);
}

int FileSystem::fstat(int fd, struct stat& info) {
    return ::fstat(fd, &info);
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

int FileSystem::exchange(const std::string& first, const std::string& second) {
    return ::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE);
}

int FileSystem::unlink(const std::string& path) {
    return ::unlink(path.c_str());
}

int FileSystem::listFolder(const std::string& folder, std::vector<std::string>& names) {
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.c_str()), ::closedir);
    if (!entries) {
        return -1;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
        errno = 0;
    }
    return errno == 0 ? 0 : -1;
}

bool FileSystem::processRuns(unsigned long id) {
    // A process of another user answers EPERM: it runs.
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno != ESRCH;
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

std::string folderPath(const std::string& folder) {
    return folder.empty() ? "." : folder;
}

TemporaryOwner thisProcess() {
    static const unsigned host = [] {
        char name[256] = {};
        ::gethostname(name, sizeof name - 1);
        return hostTag(name);
    }();
    return {static_cast<unsigned long>(::getpid()), host};
}

std::string temporaryName(int attempt) {
    // Uniqueness comes from O_EXCL; the name only has to make a clash unlikely.
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return temporaryFileName(thisProcess(), static_cast<unsigned long long>(ticks) * 128 +
                                                static_cast<unsigned long long>(attempt));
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

// Removes the temporary files in `folder` that a save of this user on this computer left when
// its process was killed between naming its new file and putting it in place; a file of a
// process that still runs, of another user or of another computer stays. Best effort: a save
// that has succeeded does not fail for it.
void removeLeftTemporaries(FileSystem& fs, const std::string& folder) {
    std::vector<std::string> names;
    fs.listFolder(folderPath(folder), names);
    const TemporaryOwner self = thisProcess();
    for (const std::string& name : names) {
        const std::optional<TemporaryOwner> owner = temporaryFileOwner(name);
        if (!owner || owner->host != self.host || owner->process == self.process ||
            fs.processRuns(owner->process)) {
            continue;
        }
        const std::string path = folder + name;
        struct stat info {};
        if (fs.lstat(path, info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
            fs.unlink(path);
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
// is taken away again (after a swap, that name holds the replaced entry, which goes too).
class NewFile {
  public:
    NewFile(FileSystem& fs, const std::string& folder, mode_t mode) : fs_(fs) {
        fd_ = fs_.createUnnamed(folderPath(folder), mode);
        if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
            // The file system makes no unnamed files: the new file has a hidden name from the
            // start.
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

    /// Writes the bytes with the permission bits, if given, and makes sure they are on the disk.
    void write(std::string_view bytes, std::optional<mode_t> permissions) {
        if (permissions) {
            check(fs_.fchmod(fd_, *permissions));
        }
        writeAll(fs_, fd_, bytes);
        check(fs_.fsync(fd_));
    }

    /// Gives the file a temporary name if it has none yet and closes it: it is then ready to
    /// take the target's place.
    void close(const std::string& folder) {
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

    /// Takes the place of the existing entry `target` as one step, keeping the replaced entry
    /// under the temporary name until the file goes, so that undo() can put it back; false where
    /// the file system cannot swap names, with nothing changed.
    bool swapWith(const std::string& target) {
        if (fs_.exchange(path_, target) == 0) {
            return true;
        }
        if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
            return false;
        }
        throwErrno();
    }

    /// Puts back what swapWith() replaced; the new file is then removed with this object.
    void undoSwap(const std::string& target) { fs_.exchange(path_, target); }

    /// Gives back the name taken by renameTo(), where nothing stood before.
    void undoRename(const std::string& target) {
        if (fs_.rename(target, path_) == 0) {
            placed_ = false;
        }
    }

  private:
    FileSystem& fs_;
    std::string path_;
    int fd_ = -1;
    bool placed_ = false;
};

// The folder's entry for the new name reaches the disk too, so that the replaced file cannot
// come back after a power cut.
void syncFolder(FileSystem& fs, const std::string& folder) {
    const int fd = fs.openFolder(folderPath(folder));
    check(fd);
    const int synced = fs.fsync(fd);
    fs.close(fd);
    check(synced);
}

// ---- A file the user named, links followed --------------------------------------------------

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

// Closes a descriptor when it goes out of scope, unless close() did.
class Descriptor {
  public:
    Descriptor(FileSystem& fs, int fd) : fs_(fs), fd_(fd) { check(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            fs_.close(fd_);
        }
    }
    int get() const { return fd_; }
    void close() { check(fs_.close(std::exchange(fd_, -1))); }

  private:
    FileSystem& fs_;
    int fd_;
};

// The new bytes over the existing file itself, where the folder takes no new file but the file
// may be written: as an editor saves it. The room comes first, so that a full disk fails with
// the old bytes untouched; then the bytes go over the old ones, the file is cut to their length
// and synced.
void writeInPlace(FileSystem& fs, const std::string& target, std::string_view bytes) {
    Descriptor file(fs, fs.openExisting(target));
    struct stat info {};
    check(fs.fstat(file.get(), info));
    if (!S_ISREG(info.st_mode)) {
        throw IoError(error_number::AccessDenied);
    }
    const auto length = static_cast<off_t>(bytes.size());
    if (fs.allocate(file.get(), length) != 0) {
        // Without the call, only a file at least as long as the new bytes surely has room.
        const bool noSuchCall = errno == EOPNOTSUPP || errno == ENOSYS;
        if (!noSuchCall) {
            throwErrno();
        }
        if (info.st_size < length) {
            throw IoError(error_number::AccessDenied);
        }
    }
    writeAll(fs, file.get(), bytes);
    check(fs.truncate(file.get(), length));
    check(fs.fsync(file.get()));
    file.close();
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
    // Only the owner may read the new content until it has the replaced file's bits.
    std::optional<NewFile> file;
    if (!permitted(target, [&] { file.emplace(fs, folder, target.permissions ? 0600 : 0666); })) {
        return false;
    }
    file->write(bytes, target.permissions);
    file->close(folder);
    if (!permitted(target, [&] { file->renameTo(target.path); })) {
        return false;
    }
    syncFolder(fs, folder);
    removeLeftTemporaries(fs, folder);
    return true;
}

// ---- Files in a folder, as its entries ------------------------------------------------------

// What stands at a name in the folder: the permission bits of a regular file to keep, whether
// there is an entry to replace at all.
struct Entry {
    bool exists = false;
    std::optional<mode_t> permissions;
};

Entry entryAt(FileSystem& fs, const std::string& path) {
    struct stat info {};
    if (fs.lstat(path, info) != 0) {
        if (errno == ENOENT) {
            return {};
        }
        throwErrno();
    }
    if (S_ISDIR(info.st_mode)) {
        throw IoError(error_number::AccessDenied);
    }
    if (!S_ISREG(info.st_mode)) {
        return {true, std::nullopt};
    }
    check(fs.checkWritable(path));
    return {true, info.st_mode & PermissionBits};
}

// One file of the set, written under its temporary name, and how it took its place.
struct Prepared {
    std::string path;
    Entry entry;
    std::optional<NewFile> file;
    enum class Placed { No, Swapped, New, ForGood } placed = Placed::No;
};

void place(Prepared& file) {
    if (!file.entry.exists) {
        file.file->renameTo(file.path);
        file.placed = Prepared::Placed::New;
    } else if (file.file->swapWith(file.path)) {
        file.placed = Prepared::Placed::Swapped;
    } else {
        file.file->renameTo(file.path);
        file.placed = Prepared::Placed::ForGood;
    }
}

void undo(Prepared& file) {
    if (file.placed == Prepared::Placed::Swapped) {
        file.file->undoSwap(file.path);
    } else if (file.placed == Prepared::Placed::New) {
        file.file->undoRename(file.path);
    }
}

}  // namespace

void replaceFile(const std::string& path, std::string_view bytes, FileSystem& fileSystem) {
    if (!isValidFileName(path)) {
        throw IoError(error_number::InvalidFileName);
    }
    const TerminationHeld held;
    const Target target = resolveTarget(path, fileSystem);
    if (!replaceThroughNewFile(fileSystem, target, bytes)) {
        writeInPlace(fileSystem, target.path, bytes);
    }
}

void replaceFile(const std::string& path, std::string_view bytes) {
    FileSystem posix;
    replaceFile(path, bytes, posix);
}

void replaceFolderFiles(const std::string& folder, const std::vector<FolderFile>& files,
                        FileSystem& fileSystem) {
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
    const TerminationHeld held;
    std::vector<Prepared> prepared(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        FolderFileError::forFile(i, [&] {
            if (!isValidFileName(files[i].name) || files[i].name.find('/') != std::string::npos) {
                throw IoError(error_number::InvalidFileName);
            }
            prepared[i].path = prefix + files[i].name;
            prepared[i].entry = entryAt(fileSystem, prepared[i].path);
        });
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        FolderFileError::forFile(i, [&] {
            const std::optional<mode_t> permissions = prepared[i].entry.permissions;
            prepared[i].file.emplace(fileSystem, prefix, permissions ? 0600 : 0666);
            prepared[i].file->write(files[i].bytes, permissions);
            prepared[i].file->close(prefix);
        });
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        try {
            FolderFileError::forFile(i, [&] { place(prepared[i]); });
        } catch (const FolderFileError&) {
            for (std::size_t back = i; back-- > 0;) {
                undo(prepared[back]);
            }
            throw;
        }
    }
    FolderFileError::forFile(files.empty() ? 0 : files.size() - 1,
                             [&] { syncFolder(fileSystem, prefix); });
    removeLeftTemporaries(fileSystem, prefix);
}

void replaceFolderFiles(const std::string& folder, const std::vector<FolderFile>& files) {
    FileSystem posix;
    replaceFolderFiles(folder, files, posix);
}

}  // namespace platform
