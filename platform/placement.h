#pragma once

#include "platform/design.h"

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

/// Top-left corner of a window of outer size w x h on a screen area: centred horizontally, with
/// 1/`divisor` of the spare height above it (2: centred; the save dialog takes 3). Never left of
/// or above the area, so a window larger than the screen starts at its top-left.
Point centredOrigin(const Rect& area, int w, int h, int divisor = 2);

}  // namespace platform
