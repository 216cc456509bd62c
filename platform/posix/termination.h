#pragma once

#include <signal.h>

namespace platform {

/// Ends of the program that the system asks for: SIGTERM, SIGINT and SIGHUP (a session ending,
/// a teacher's script, Ctrl+C). They are blocked in the calling thread, and so in every thread
/// it starts afterwards, and taken only through the returned descriptor, which becomes readable
/// on a request: the event loop of the user-interface thread reads it and ends the program as
/// its own "Выход" does. A request that arrives during a save so waits until the save is done,
/// whichever thread the system hands it to. Call it in main() before any other thread starts;
/// later calls return the same descriptor, or -1 when the system gave none.
int takeTerminationRequestsInOneThread();

/// Takes the requests that have arrived on the descriptor so far; true if there was one.
bool takeTerminationRequests(int fd);

/// While it lives, termination requests to the calling thread wait: a save is under way that
/// must not be cut short, so that it ends with the new file in place or the old one as it was.
/// A program that leaves these signals their default action ends once it is gone.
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
