/*
 * Scrolls a window's client area over content of a fixed size. update() decides which scroll bars
 * the content needs. handle() turns scroll-bar and wheel messages into target offsets, and
 * reveal() turns a control's place into one. All of them end in scrollTo(), which clamps the
 * offset, moves the window's pixels and child controls, and sets the bars' thumbs. offset_ is the
 * content point shown at the client area's top-left corner.
 */
#include "platform/win32/client_scroller.h"

#include <algorithm>

#include "platform/win32/dpi.h"

namespace platform::win32 {
namespace {

// How far a scroll-bar arrow or a wheel's line moves the view.
int lineStep() {
    // This is 20 design pixels; at 120 dpi it gives 25 screen pixels.
    return scaled(20);
}

void setBar(HWND window, int bar, int content, int page, int position) {
    SCROLLINFO info{sizeof(info)};
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // nMax is inclusive, so a range from 0 to content - 1 spans content pixels.
    info.nMax = content - 1;
    // A negative page, left when the area is narrower than a bar, is held at 0.
    info.nPage = static_cast<UINT>(std::max(page, 0));
    info.nPos = position;
    // A page as large as the range hides the bar.
    SetScrollInfo(window, bar, &info, TRUE);
}

// Where a scroll-bar message moves the view along one axis.
int target(WORD code, int position, int page, int content, int thumb) {
    switch (code) {
        case SB_LINEUP:
            return position - lineStep();
        case SB_LINEDOWN:
            return position + lineStep();
        case SB_PAGEUP:
            return position - page;
        case SB_PAGEDOWN:
            return position + page;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            return thumb;
        case SB_TOP:
            return 0;
        case SB_BOTTOM:
            // The content's size lies past the last page; scrollTo() clamps it to that page.
            return content;
        default:
            return position;
    }
}

}  // namespace

int ClientScroller::pageWidth() const {
    RECT client;
    GetClientRect(window_, &client);
    // GetClientRect's left and top are always 0, so right and bottom are the width and height.
    return client.right;
}

int ClientScroller::pageHeight() const {
    RECT client;
    GetClientRect(window_, &client);
    return client.bottom;
}

void ClientScroller::update() {
    // The client area as it would be without the bars, and which bars the content needs there:
    // one bar narrows the room of the other.
    RECT client;
    GetClientRect(window_, &client);
    const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    const int fullWidth = client.right + ((style & WS_VSCROLL) != 0 ? barWidth : 0);
    const int fullHeight = client.bottom + ((style & WS_HSCROLL) != 0 ? barHeight : 0);
    // The second test catches one bar forcing the other. With a full area of 400×300, bars 17 wide
    // and content of 390×310: across is false at first, down is true (310 > 300), and then across
    // turns true because 390 > 383.
    bool across = content_.cx > fullWidth;
    const bool down = content_.cy > (across ? fullHeight - barHeight : fullHeight);
    across = content_.cx > (down ? fullWidth - barWidth : fullWidth);
    // A needed bar's page is the room left beside the other bar. Otherwise the page equals the
    // content, which hides the bar.
    setBar(window_, SB_HORZ, content_.cx, across ? fullWidth - (down ? barWidth : 0) : content_.cx,
           offset_.x);
    setBar(window_, SB_VERT, content_.cy,
           down ? fullHeight - (across ? barHeight : 0) : content_.cy, offset_.y);
    // This re-clamps the offset to the new page size, e.g. after the window grew.
    scrollTo(offset_.x, offset_.y);
}

void ClientScroller::scrollTo(int x, int y) {
    // std::max keeps the upper bound at 0 or more when the content is smaller than the page, so
    // clamp's bounds stay in order.
    x = std::clamp(x, 0, std::max(0, static_cast<int>(content_.cx) - pageWidth()));
    y = std::clamp(y, 0, std::max(0, static_cast<int>(content_.cy) - pageHeight()));
    // When nothing moved, there is no scroll and no repaint.
    if (x == offset_.x && y == offset_.y) {
        return;
    }
    // Pixels and children move opposite to the offset: scrolling 30 to the right shifts them 30 to
    // the left.
    ScrollWindowEx(window_, offset_.x - x, offset_.y - y, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    offset_ = {x, y};
    SetScrollPos(window_, SB_HORZ, x, TRUE);
    SetScrollPos(window_, SB_VERT, y, TRUE);
}

bool ClientScroller::handle(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_HSCROLL:
        case WM_VSCROLL: {
            const bool across = message == WM_HSCROLL;
            SCROLLINFO info{sizeof(info)};
            info.fMask = SIF_TRACKPOS;
            // nTrackPos is where the thumb is being dragged; only the thumb codes use it.
            GetScrollInfo(window_, across ? SB_HORZ : SB_VERT, &info);
            const int position = across ? offset_.x : offset_.y;
            // The low word of wParam holds the scroll-bar code.
            const int moved = target(LOWORD(wParam), position, across ? pageWidth() : pageHeight(),
                                     across ? content_.cx : content_.cy, info.nTrackPos);
            scrollTo(across ? moved : offset_.x, across ? offset_.y : moved);
            return true;
        }
        case WM_MOUSEWHEEL: {
            // Integer division drops any delta below one notch. One notch away from the user
            // (+120) moves the view 3 lines up.
            const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
            scrollTo(offset_.x, offset_.y - notches * 3 * lineStep());
            return true;
        }
        case WM_MOUSEHWHEEL: {
            const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
            // A positive horizontal delta scrolls right, the opposite sign from the vertical
            // wheel's.
            scrollTo(offset_.x + notches * 3 * lineStep(), offset_.y);
            return true;
        }
        default:
            return false;
    }
}

void ClientScroller::reveal(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    // Converting screen coordinates to the client area's makes 0 the visible edge, whatever the
    // offset.
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
    int x = offset_.x;
    int y = offset_.y;
    // A control spanning 350 to 450 in a page 400 wide moves the view 50 to the right.
    if (place.right > pageWidth()) {
        x += place.right - pageWidth();
    }
    if (place.left < 0) {
        x += place.left;
    }
    if (place.bottom > pageHeight()) {
        y += place.bottom - pageHeight();
    }
    if (place.top < 0) {
        y += place.top;
    }
    scrollTo(x, y);
}

}  // namespace platform::win32
