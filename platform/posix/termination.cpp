/*
 * Blocks SIGTERM, SIGINT and SIGHUP so that they stay pending rather than end the process. It then
 * either receives them through a non-blocking signal descriptor, made once, or holds them for a
 * scope and restores the previous mask afterwards.
 */
#include "platform/posix/termination.h"

#include <sys/signalfd.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

sigset_t terminationSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : Signals) {
        sigaddset(&set, signal);
    }
    return set;
}

}  // namespace

int takeTerminationRequestsInOneThread() {
    static const int requests = [] {
        const sigset_t set = terminationSignals();
        ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
        return ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    }();
    return requests;
}

bool takeTerminationRequests(int fd) {
    bool requested = false;
    signalfd_siginfo request{};
    // Drains every queued request: once none is left, the non-blocking read fails and the loop
    // ends.
    while (::read(fd, &request, sizeof request) == static_cast<ssize_t>(sizeof request)) {
        requested = true;
    }
    return requested;
}

TerminationHeld::TerminationHeld() {
    const sigset_t set = terminationSignals();
    ::pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

TerminationHeld::~TerminationHeld() {
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace platform
