#pragma once

#include <signal.h>

namespace platform {

/// Ends of the program that the system asks for: SIGTERM, SIGINT and SIGHUP (a session ending,
/// a teacher's script, Ctrl+C). A request is noted on a pipe for the event loop, which then ends
/// the program as its own "Выход" does. Installs the handlers once; returns the pipe's end that
/// becomes readable on a request.
int watchTerminationRequests();

/// Takes the requests noted on the pipe so far; true if there was one.
bool takeTerminationRequests(int fd);

/// While it lives, a termination request ends the process at once: a file is being written that
/// has no name yet, so nothing of it stays behind and the file it would replace stays as it was.
class EndAtOnceWhileWriting {
  public:
    EndAtOnceWhileWriting();
    ~EndAtOnceWhileWriting();
    EndAtOnceWhileWriting(const EndAtOnceWhileWriting&) = delete;
    EndAtOnceWhileWriting& operator=(const EndAtOnceWhileWriting&) = delete;
};

/// While it lives, termination requests wait: a step is under way that must not be cut short,
/// such as a new file between its temporary name and its place.
class TerminationHeld {
  public:
    TerminationHeld();
    ~TerminationHeld();
    TerminationHeld(const TerminationHeld&) = delete;
    TerminationHeld& operator=(const TerminationHeld&) = delete;

  private:
    sigset_t previous_;
};

}  // namespace platform
