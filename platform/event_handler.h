#pragma once

#include <functional>

#include "platform/prompts.h"

namespace platform {

/// Runs one event handler to its end. An exception ends the handler and is shown in the default
/// error box; the program goes on running.
void runHandler(Prompts& prompts, const std::function<void()>& handler);

}  // namespace platform
