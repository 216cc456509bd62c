#include "platform/qt/screen_place.h"

#include <QScreen>
#include <QWindow>

#include "platform/placement.h"
#include "platform/qt/window_hints.h"

namespace platform::qt {

QMargins frameOf(QWidget& window) {
    if (const QWindow* handle = window.windowHandle()) {
        if (const QMargins frame = handle->frameMargins(); !frame.isNull()) {
            return frame;
        }
    }
    return expectedFrame(window);
}

void placeOnScreen(QWidget& window, int divisor, const QMargins& frame) {
    const QRect area = window.screen()->availableGeometry();
    const QSize outer = window.size().grownBy(frame);
    const Point origin = centredOrigin({area.x(), area.y(), area.width(), area.height()},
                                       outer.width(), outer.height(), divisor);
    // The window's own area goes where its frame leaves room for it: a window manager frames it
    // where it stands, whereas a frame's place it may read in ways of its own.
    window.setGeometry({QPoint(origin.x + frame.left(), origin.y + frame.top()), window.size()});
}

void placeOnScreen(QWidget& window, int divisor) {
    placeOnScreen(window, divisor, frameOf(window));
}

}  // namespace platform::qt
