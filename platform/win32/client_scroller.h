#pragma once

#include <windows.h>

namespace platform::win32 {

/// Scrolls a window's client area where it is smaller than the design's, the controls moving
/// with it and keeping their design places within the scrolled area; where the design fits, the
/// window has no scroll bars.
class ClientScroller {
  public:
    ClientScroller(HWND window, SIZE content) : window_(window), content_(content) {}

    /// The client area changed size: the scroll bars shown as it needs them, the view kept within
    /// the content.
    void update();
    /// Takes the scroll bars' messages and the mouse wheels; true when the message was handled.
    bool handle(UINT message, WPARAM wParam);
    /// Scrolls so that a child control shows whole, where it can.
    void reveal(HWND control);

  private:
    void scrollTo(int x, int y);
    int pageWidth() const;
    int pageHeight() const;

    HWND window_;
    SIZE content_;
    POINT offset_{};
};

}  // namespace platform::win32
