#pragma once

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

/// Top-left corner of a window of outer size w x h centred on a screen area; never left of or above
/// the area, so a window larger than the screen starts at its top-left.
Point centredOrigin(int screenX, int screenY, int screenW, int screenH, int w, int h);

}  // namespace platform
