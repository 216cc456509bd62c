#include "platform/placement.h"

#include <algorithm>

namespace platform {

Point centredOrigin(const Rect& area, int w, int h, int divisor) {
    return {area.x + std::max(0, (area.w - w) / 2), area.y + std::max(0, (area.h - h) / divisor)};
}

}  // namespace platform
