#pragma once

class QPoint;
class QSize;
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

/// The room the window manager's frame will take around a top-level window not yet shown, asked
/// of the window manager (X11's _NET_REQUEST_FRAME_EXTENTS): the frame's width and height; none
/// without a window manager that answers.
QSize expectedFrame(QWidget& window);

/// Asks the window manager to put a shown top-level window's frame with its corner at `corner`
/// (Qt's pixels), as X11 lets a program say it (_NET_MOVERESIZE_WINDOW): Qt's own placement of
/// a framed window can land a frame's breadth off. False without a window manager.
bool moveFrameTo(QWidget& window, QPoint corner);

}  // namespace platform::qt
