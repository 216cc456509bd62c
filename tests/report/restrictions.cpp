/*
 * Linux helpers that let report tests provoke file-system failures as root: a private mount
 * namespace for test mounts, a guard that takes the file permission overrides out of the effective
 * capability set, a guard that lowers the open-file limit to the next free descriptor, and a
 * forked child that runs work as an unprivileged user. Each guard saves the process's state in its
 * constructor and puts it back in its destructor.
 */
#include "restrictions.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

std::string failed(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

__user_cap_header_struct capabilityHeader() {
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

}  // namespace

std::string enterPrivateMountNamespace() {
    // The lambda runs once per process, so the namespace is entered once and every later call
    // returns the first call's answer.
    static const std::string problem = []() -> std::string {
        if (::geteuid() != 0) {
            return "mounting a file system needs root";
        }
        if (::unshare(CLONE_NEWNS) != 0) {
            return failed("unshare(CLONE_NEWNS)");
        }
        // Without this, mounts below a shared mount would still reach the parent namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return failed("making / a private mount");
        }
        return {};
    }();
    return problem;
}

PermissionBitsEnforced::PermissionBitsEnforced() {
    // Without root the permission bits bind already, so nothing is dropped and problem_ stays
    // empty.
    if (::geteuid() != 0) {
        return;
    }
    auto header = capabilityHeader();
    // saved_ keeps both words of all three sets, so the destructor can restore them exactly.
    if (::syscall(SYS_capget, &header, saved_) != 0) {
        problem_ = failed("capget");
        return;
    }
    __user_cap_data_struct reduced[_LINUX_CAPABILITY_U32S_3];
    std::memcpy(reduced, saved_, sizeof reduced);
    // All three numbers are below 32, so they live in the first word.
    reduced[0].effective &=
        ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER));
    // The permitted set is kept, so the destructor may raise them again.
    if (::syscall(SYS_capset, &header, reduced) != 0) {
        problem_ = failed("capset");
        return;
    }
    dropped_ = true;
}

// Restores only what the constructor dropped; a failed restore cannot be reported from here and is
// ignored.
PermissionBitsEnforced::~PermissionBitsEnforced() {
    if (dropped_) {
        auto header = capabilityHeader();
        ::syscall(SYS_capset, &header, saved_);
    }
}

OpenFileLimitReached::OpenFileLimitReached() {
    if (::getrlimit(RLIMIT_NOFILE, &saved_) != 0) {
        throw std::runtime_error(failed("getrlimit"));
    }
    // open takes the lowest free descriptor, so closing it and making its number the soft limit
    // leaves no descriptor below the limit: with 0, 1 and 2 open the limit becomes 3, and the next
    // open fails with EMFILE. The hard limit is kept so the destructor may raise it again.
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (lowestFree < 0) {
        throw std::runtime_error(failed("open /dev/null"));
    }
    ::close(lowestFree);
    rlimit limit = saved_;
    limit.rlim_cur = static_cast<rlim_t>(lowestFree);
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) {
        throw std::runtime_error(failed("setrlimit"));
    }
}

OpenFileLimitReached::~OpenFileLimitReached() {
    ::setrlimit(RLIMIT_NOFILE, &saved_);
}

int runAsUnprivilegedUser(const std::function<int()>& work) {
    const pid_t child = ::fork();
    // The groups and group ids go first, because after setresuid leaves root the process may no
    // longer change them; _exit skips the parent's exit handlers and buffered output.
    if (child == 0) {
        const bool dropped =
            ::setgroups(0, nullptr) == 0 &&
            ::setresgid(UnprivilegedUser, UnprivilegedUser, UnprivilegedUser) == 0 &&
            ::setresuid(UnprivilegedUser, UnprivilegedUser, UnprivilegedUser) == 0;
        ::_exit(dropped ? work() : 255);
    }
    int status = 0;
    // 255 stands for a failed switch of user, so work returning 255 also reads as -1, as does a
    // child killed by a signal; other results come back as the low 8 bits of work's value.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 255) {
        return -1;
    }
    return WEXITSTATUS(status);
}
