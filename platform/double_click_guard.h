#pragma once

#include <cstdint>

namespace platform {

/// Keeps the second click of a double-click from selecting a radio button. An answer replaces
/// the option buttons under the pointer by the next question's, so that click would answer a
/// question the student has not seen: a press on a radio button that comes within the system's
/// double-click interval of the press that last selected one is ignored.
class DoubleClickGuard {
  public:
    explicit DoubleClickGuard(std::int64_t intervalMs) : intervalMs_(intervalMs) {}

    /// Whether a press on an unselected radio button at `timeMs` (the system's event time) may
    /// select it; an accepted press is remembered as the last selecting one.
    bool acceptPress(std::int64_t timeMs);

  private:
    std::int64_t intervalMs_;
    std::int64_t lastMs_ = 0;
    bool pressed_ = false;
};

}  // namespace platform
