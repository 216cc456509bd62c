#include "platform/posix/termination.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

int requestPipe[2] = {-1, -1};
volatile sig_atomic_t endAtOnce = 0;

void onTerminationSignal(int signal) {
    if (endAtOnce != 0) {
        _exit(128 + signal);
    }
    const int saved = errno;
    const char request = 1;
    // A full pipe holds a request already.
    [[maybe_unused]] const ssize_t ignored = ::write(requestPipe[1], &request, 1);
    errno = saved;
}

sigset_t terminationSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : Signals) {
        sigaddset(&set, signal);
    }
    return set;
}

}  // namespace

int watchTerminationRequests() {
    if (requestPipe[0] < 0 && ::pipe2(requestPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        struct sigaction action {};
        action.sa_handler = onTerminationSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (const int signal : Signals) {
            ::sigaction(signal, &action, nullptr);
        }
    }
    return requestPipe[0];
}

bool takeTerminationRequests(int fd) {
    bool requested = false;
    char requests[16];
    while (::read(fd, requests, sizeof requests) > 0) {
        requested = true;
    }
    return requested;
}

EndAtOnceWhileWriting::EndAtOnceWhileWriting() {
    endAtOnce = 1;
}

EndAtOnceWhileWriting::~EndAtOnceWhileWriting() {
    endAtOnce = 0;
}

TerminationHeld::TerminationHeld() {
    const sigset_t set = terminationSignals();
    ::pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

TerminationHeld::~TerminationHeld() {
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace platform
