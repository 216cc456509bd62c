/*
 * Places windows on a work area: where a window starts and what outer size fits.
 */
#include "platform/placement.h"

#include <algorithm>

namespace platform {

Point centredOrigin(const Rect& area, int w, int h, int divisor) {
    return {area.x + std::max(0, (area.w - w) / 2), area.y + std::max(0, (area.h - h) / divisor)};
}

Size fitIntoArea(Size outer, Size room, int scrollBar) {
    Size fitted{std::min(outer.w, room.w), std::min(outer.h, room.h)};
    const bool narrowed = fitted.w < outer.w;
    const bool shortened = fitted.h < outer.h;
    // E.g. outer 800x900 in room 1000x700: only the height is cut, so the width grows to 800 plus
    // the bar, at most 1000; with both sides cut neither grows.
    if (shortened && !narrowed) {
        fitted.w = std::min(outer.w + scrollBar, room.w);
    } else if (narrowed && !shortened) {
        fitted.h = std::min(outer.h + scrollBar, room.h);
    }
    return fitted;
}

}  // namespace platform
