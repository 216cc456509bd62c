#pragma once

#include <QMargins>

class QWidget;

namespace platform::qt {

/// What a top-level window asks of the window manager beyond what Qt offers.
struct FrameHints {
    /// No sizing border, but the maximise button and command kept (a window manager offers
    /// maximise only to a window it may resize).
    bool maximisableWithoutResizing = false;
    /// False: the window is left off the task bar.
    bool taskBarEntry = true;
};

/// Sets the hints on a top-level window before it is first shown. Only X11 has them; on other
/// platforms nothing changes.
void setFrameHints(QWidget& window, const FrameHints& hints);

/// The frame the window manager will put around a top-level window not yet shown, asked of the
/// window manager (X11's _NET_REQUEST_FRAME_EXTENTS), in Qt's pixels; none without a window
/// manager that answers.
QMargins expectedFrame(QWidget& window);

}  // namespace platform::qt
