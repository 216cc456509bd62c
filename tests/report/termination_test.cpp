// The system's requests to end the program are taken by one thread only, through a descriptor:
// a thread started afterwards never takes one, so a request during a save waits for it.
#include "platform/posix/termination.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace {

// Runs `work` in a child process, where the signal mask may change freely; its exit status.
template <class Work>
int inChild(Work work) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(TerminationRequests, AreTakenByTheOneThreadAndNoOther) {
    const int status = inChild([] {
        const int requests = platform::takeTerminationRequestsInOneThread();
        bool blockedInWorker = false;
        std::thread worker([&] {
            sigset_t mask;
            ::pthread_sigmask(SIG_BLOCK, nullptr, &mask);
            blockedInWorker = sigismember(&mask, SIGTERM) && sigismember(&mask, SIGHUP) &&
                              sigismember(&mask, SIGINT);
        });
        worker.join();
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
            ::kill(::getpid(), signal);  // the process lives on: the request is only noted
            pollfd ready{requests, POLLIN, 0};
            if (::poll(&ready, 1, 10000) != 1 || !platform::takeTerminationRequests(requests)) {
                return 2;
            }
        }
        return blockedInWorker ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

TEST(TerminationHeld, KeepsARequestUntilItEnds) {
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const int status = inChild([&] {
        {
            const platform::TerminationHeld held;
            ::kill(::getpid(), SIGTERM);
            // Still running: the request waits for the end of the hold.
            [[maybe_unused]] const ssize_t written = ::write(told[1], "h", 1);
        }
        return 2;  // not reached: the request ends the process as soon as the hold ends
    });
    ::close(told[1]);
    char byte = 0;
    EXPECT_EQ(::read(told[0], &byte, 1), 1) << "ended inside the hold";
    ::close(told[0]);
    EXPECT_EQ(status, 100 + SIGTERM);
}

}  // namespace
