#pragma once

#include <cstdint>
#include <optional>

namespace platform {

/// Keeps the second click of a double-click from doing what a click does where the first has just
/// changed what lies under the pointer. An answer replaces the option buttons under the pointer by
/// the next question's, so that click would answer a question the student has not seen: a press
/// on a radio button that comes within the system's double-click interval of the press that last
/// selected one is ignored. A command (a menu item chosen, an answer) may show a question's
/// picture under the pointer, which a click enlarges: a press on a picture within the interval of
/// the last command is ignored.
class DoubleClickGuard {
  public:
    explicit DoubleClickGuard(std::int64_t intervalMs) : intervalMs_(intervalMs) {}

    /// Whether a press on an unselected radio button at `timeMs` (the system's event time) may
    /// select it; an accepted press is remembered as the last selecting one, and as a command.
    bool acceptRadioPress(std::int64_t timeMs);
    /// A menu item was chosen by an input (a release of the mouse button, a key) at `timeMs`.
    void commandGiven(std::int64_t timeMs);
    /// Whether a press on a picture at `timeMs` may click it.
    bool acceptPicturePress(std::int64_t timeMs) const;

  private:
    bool within(const std::optional<std::int64_t>& since, std::int64_t timeMs) const;

    std::int64_t intervalMs_;
    std::optional<std::int64_t> lastSelection_;
    std::optional<std::int64_t> lastCommand_;
};

}  // namespace platform
