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

bool isRegularFile(int folder, const char* name, unsigned char type) {
    if (type == DT_REG) {
        return true;
    }
    if (type != DT_LNK && type != DT_UNKNOWN) {
        return false;
    }
    struct stat info {};
    return ::fstatat(folder, name, &info, 0) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::vector<std::string> regularFileNames(const std::string& folder) {
    const std::unique_ptr<DIR, FolderCloser> entries(::opendir(folder.c_str()));
    if (!entries) {
        if (errno == ENOTDIR) {
            throw IoError(error_number::NotAFolder);
        }
        throwErrno();
    }
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = ::readdir(entries.get())) {
        if (isRegularFile(::dirfd(entries.get()), entry->d_name, entry->d_type)) {
            names.emplace_back(entry->d_name);
        }
        errno = 0;
    }
    if (errno != 0) {
        throwErrno();
    }
    return names;
}

std::string pathInFolder(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.ends_with('/') ? folder + name : folder + "/" + name;
}

std::string readFileStart(const std::string& path, std::size_t limit) {
    // Non-blocking, so that a pipe put in the file's place does not wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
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
        if (got == 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace platform
