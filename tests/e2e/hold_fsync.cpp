// Holds a save at the moment it makes its new file durable, as a very slow disk would, for as
// long as a script needs to act during it. Loaded into the program with LD_PRELOAD: fsync(2) and
// fdatasync(2) of a regular file directly in the folder HOLD_FSYNC_FOLDER wait while the file
// HOLD_FSYNC_FLAG exists. On reaching the hold the call creates HOLD_FSYNC_FLAG.held, which the
// script waits for; removing HOLD_FSYNC_FLAG lets the call go on. Every other call goes straight
// through.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

namespace {

// Whether the descriptor is a regular file whose entry lies directly in `folder`. An unnamed
// file's link reads "FOLDER/#N (deleted)".
bool isFileIn(int fd, const char* folder) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    char link[4096];
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(self.c_str(), link, sizeof link - 1);
    if (length <= 0) {
        return false;
    }
    const std::string_view path(link, static_cast<std::size_t>(length));
    const std::string_view within(folder);
    return path.size() > within.size() + 1 && path.starts_with(within) &&
           path[within.size()] == '/' && path.find('/', within.size() + 1) == path.npos;
}

void holdIfAsked(int fd) {
    const char* folder = std::getenv("HOLD_FSYNC_FOLDER");
    const char* flag = std::getenv("HOLD_FSYNC_FLAG");
    if (folder == nullptr || flag == nullptr || !isFileIn(fd, folder)) {
        return;
    }
    const int saved = errno;
    const std::string held = std::string(flag) + ".held";
    const int marker = ::open(held.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (marker >= 0) {
        ::close(marker);
    }
    const timespec tick{0, 10'000'000};
    while (::access(flag, F_OK) == 0) {
        ::nanosleep(&tick, nullptr);
    }
    errno = saved;
}

template <class Call>
Call next(const char* name) {
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
    static const auto real = next<int (*)(int)>("fsync");
    holdIfAsked(fd);
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto real = next<int (*)(int)>("fdatasync");
    holdIfAsked(fd);
    return real(fd);
}
