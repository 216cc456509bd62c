#pragma once

#include "platform/design.h"

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int w = 0;
    int h = 0;
    bool operator==(const Size&) const = default;
};

/// The outer size of a window whose design wants `outer` on a work area of `room`: the design's
/// where it fits; else no more than the room, and where only one side is cut, the other side
/// grows by a scroll bar's breadth (where there is room), so that the one bar the cut side needs
/// takes nothing from the design along the other.
Size fitIntoArea(Size outer, Size room, int scrollBar);

/// Top-left corner of a window of outer size w x h on a screen area: centred horizontally, with
/// 1/`divisor` of the spare height above it (2: centred; the save dialog takes 3). Never left of
/// or above the area, so a window larger than the screen starts at its top-left.
Point centredOrigin(const Rect& area, int w, int h, int divisor = 2);

}  // namespace platform
