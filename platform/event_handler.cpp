/*
 * Runs a handler; a std::exception it throws is shown as an error box.
 */
#include "platform/event_handler.h"

#include <exception>

namespace platform {

void runHandler(Prompts& prompts, const std::function<void()>& handler) {
    // An empty handler is skipped, not called.
    if (!handler) {
        return;
    }
    try {
        handler();
    } catch (const std::exception& error) {
        prompts.showError(error.what());
    }
}

}  // namespace platform
