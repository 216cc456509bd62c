#include "platform/qt/screen_place.h"

#include <QScreen>

#include "platform/placement.h"

namespace platform::qt {

void placeOnScreen(QWidget& window, int divisor) {
    const QRect screen = window.screen()->availableGeometry();
    const QSize size = window.frameGeometry().size();
    const Point origin = centredOrigin({screen.x(), screen.y(), screen.width(), screen.height()},
                                       size.width(), size.height(), divisor);
    window.move(origin.x, origin.y);
}

}  // namespace platform::qt
