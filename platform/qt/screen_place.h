#pragma once

#include <QMargins>
#include <QWidget>

namespace platform::qt {

/// The frame around a top-level window: its own once the window manager has framed it, before
/// that the one the window manager says it will give it (none without a window manager).
QMargins frameOf(QWidget& window);

/// Places a window on its screen's work area, its frame `frame` included, centred horizontally
/// with 1/`divisor` of the spare height above it, once it has sized itself and before it appears:
/// its place then depends neither on the window manager nor on which window is active.
void placeOnScreen(QWidget& window, int divisor, const QMargins& frame);

/// As above, the frame being frameOf(window).
void placeOnScreen(QWidget& window, int divisor);

}  // namespace platform::qt
