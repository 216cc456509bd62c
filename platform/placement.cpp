#include "platform/placement.h"

#include <algorithm>

namespace platform {

Point centredOrigin(int screenX, int screenY, int screenW, int screenH, int w, int h) {
    return {screenX + std::max(0, (screenW - w) / 2), screenY + std::max(0, (screenH - h) / 2)};
}

}  // namespace platform
