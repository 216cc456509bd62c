#include "platform/double_click_guard.h"

namespace platform {

bool DoubleClickGuard::within(const std::optional<std::int64_t>& since, std::int64_t timeMs) const {
    // An event time before the remembered one (a clock that wrapped) never holds a press back.
    return since && timeMs >= *since && timeMs - *since < intervalMs_;
}

bool DoubleClickGuard::acceptRadioPress(std::int64_t timeMs) {
    if (within(lastSelection_, timeMs)) {
        return false;
    }
    lastSelection_ = timeMs;
    commandGiven(timeMs);
    return true;
}

void DoubleClickGuard::commandGiven(std::int64_t timeMs) {
    lastCommand_ = timeMs;
}

bool DoubleClickGuard::acceptPicturePress(std::int64_t timeMs) const {
    return !within(lastCommand_, timeMs);
}

}  // namespace platform
