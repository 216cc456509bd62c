#pragma once

#include <QWidget>

namespace platform::qt {

/// Places a window on its screen's work area, centred horizontally with 1/`divisor` of the spare
/// height above it, once it has sized itself and before it appears: its place then depends
/// neither on the window manager nor on which window is active.
void placeOnScreen(QWidget& window, int divisor);

}  // namespace platform::qt
