/*
 * Subclasses a control so that it draws the program's focus frame over its own painting while it
 * has the focus. drawFocusRing() stores the control's procedure in a window property and installs
 * ringProcedure(). That procedure lets the stored one handle each message first, draws the ring
 * after painting, enabling or gaining the focus, and repaints the control without the ring when
 * the focus leaves.
 */
#include "platform/win32/focus_ring.h"

#include "platform/focus_frame.h"
#include "platform/win32/dpi.h"

namespace platform::win32 {
namespace {

constexpr const wchar_t* BaseProcedure = L"EgeFocusRingBase";

COLORREF colour(std::uint32_t rgb) {
    // rgb holds red in bits 16–23, green in 8–15 and blue in 0–7; RGB() packs them in COLORREF's
    // order.
    return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

// A ring FocusFrame::Width pixels wide along the inside of `area`.
void frame(HDC context, RECT area) {
    const HBRUSH brush = CreateSolidBrush(colour(FocusFrame::Rgb));
    // Each pass frames one pixel and shrinks the rectangle by one, so the ring is the scaled width
    // deep: a width of 2 takes 3 passes at 144 dpi.
    for (int ring = 0; ring < scaled(FocusFrame::Width); ++ring) {
        FrameRect(context, &area, brush);
        InflateRect(&area, -1, -1);
    }
    DeleteObject(brush);
}

void drawRing(HWND control) {
    // A field's sunken edge is its frame; a button has no edge of its own outside its client area.
    const bool hasEdge = (GetWindowLongPtrW(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
    // A window DC covers the non-client edge, so the ring lies over it. The window rectangle is
    // moved to start at 0,0 to match that DC's origin.
    const HDC context = hasEdge ? GetWindowDC(control) : GetDC(control);
    RECT area;
    if (hasEdge) {
        GetWindowRect(control, &area);
        OffsetRect(&area, -area.left, -area.top);
    } else {
        GetClientRect(control, &area);
    }
    frame(context, area);
    ReleaseDC(control, context);
}

LRESULT CALLBACK ringProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto base = reinterpret_cast<WNDPROC>(GetPropW(control, BaseProcedure));
    // The base procedure handles the message first, so the ring is drawn over its painting.
    const LRESULT result = CallWindowProcW(base, control, message, wParam, lParam);
    switch (message) {
        case WM_PAINT:
        case WM_NCPAINT:
        case WM_ENABLE:
            if (GetFocus() == control) {
                drawRing(control);
            }
            break;
        case WM_SETFOCUS:
            drawRing(control);
            break;
        case WM_KILLFOCUS:
            // Drawn anew without the ring, edge and all.
            RedrawWindow(control, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
            break;
        case WM_NCDESTROY:
            RemovePropW(control, BaseProcedure);
            break;
        default:
            break;
    }
    return result;
}

}  // namespace

void drawFocusRing(HWND control) {
    const LONG_PTR base = GetWindowLongPtrW(control, GWLP_WNDPROC);
    // The property is set before the procedure is swapped, because ringProcedure needs it from its
    // first message on.
    SetPropW(control, BaseProcedure, reinterpret_cast<HANDLE>(base));
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ringProcedure));
}

}  // namespace platform::win32
