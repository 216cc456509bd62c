#include "platform/double_click_guard.h"

namespace platform {

bool DoubleClickGuard::acceptPress(std::int64_t timeMs) {
    const std::int64_t since = timeMs - lastMs_;
    // An event time before the last one (a clock that wrapped) never holds a press back.
    if (pressed_ && since >= 0 && since < intervalMs_) {
        return false;
    }
    lastMs_ = timeMs;
    pressed_ = true;
    return true;
}

}  // namespace platform
