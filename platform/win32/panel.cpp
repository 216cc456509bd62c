/*
 * Provides the panel window class and a way to make a standard container pass on its children's
 * notifications. A panel draws a raised edge with its caption centred in the font it was given,
 * keeps that font in its extra bytes, and sends every child notification on to its parent.
 * forwardChildNotifications subclasses a container: it keeps the original procedure in a window
 * property, and the replacement forwards notifications from its direct children, hands everything
 * else to the original, and removes the property when the window is destroyed.
 */
#include "platform/win32/panel.h"

#include <string>

#include "platform/win32/window_class.h"

namespace platform::win32 {
namespace {

// The name of the property that holds a subclassed container's original procedure.
constexpr const wchar_t* BaseProcedure = L"EgeBaseProcedure";
// Offset of the panel's HFONT in the extra bytes that registerPanelClass reserves.
constexpr int FontSlot = 0;

// Messages a control sends its parent about itself: commands and the colours to draw with.
bool isChildNotification(UINT message) {
    switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORLISTBOX:
            return true;
        default:
            return false;
    }
}

void paintPanel(HWND panel, HDC dc) {
    RECT area;
    GetClientRect(panel, &area);
    DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT);
    const int length = GetWindowTextLengthW(panel);
    if (length > 0) {
        std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
        GetWindowTextW(panel, caption.data(), length + 1);
        // Until WM_SETFONT has been sent, the slot is zero and the stock GUI font is used.
        auto font = reinterpret_cast<HFONT>(GetWindowLongPtrW(panel, FontSlot));
        HGDIOBJ previous =
            SelectObject(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
        // A transparent background lets the face and bevel show around the letters.
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        DrawTextW(dc, caption.c_str(), length, &area,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, previous);
    }
}

LRESULT CALLBACK panelProcedure(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    // A panel forwards these whichever child sent them, since it has no use of its own for them.
    if (isChildNotification(message)) {
        return SendMessageW(GetParent(panel), message, wParam, lParam);
    }
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            paintPanel(panel, BeginPaint(panel, &paint));
            EndPaint(panel, &paint);
            return 0;
        }
        case WM_PRINTCLIENT:  // the surface that shows through a transparent picture on the panel
            paintPanel(panel, reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_SETFONT:
            SetWindowLongPtrW(panel, FontSlot, static_cast<LONG_PTR>(wParam));
            // The low word of lParam is WM_SETFONT's redraw flag.
            if (LOWORD(lParam) != 0) {
                InvalidateRect(panel, nullptr, TRUE);
            }
            return 0;
        case WM_GETFONT:
            return GetWindowLongPtrW(panel, FontSlot);
        case WM_SETTEXT: {
            // The default procedure stores the text first, and only then is the caption repainted.
            const LRESULT result = DefWindowProcW(panel, message, wParam, lParam);
            InvalidateRect(panel, nullptr, TRUE);
            return result;
        }
        default:
            return DefWindowProcW(panel, message, wParam, lParam);
    }
}

LRESULT CALLBACK forwardingProcedure(HWND container, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only a message whose lParam names a window whose parent is this container is forwarded;
    // anything else goes to the original procedure.
    if (isChildNotification(message) && lParam != 0 &&
        GetParent(reinterpret_cast<HWND>(lParam)) == container) {
        return SendMessageW(GetParent(container), message, wParam, lParam);
    }
    auto base = reinterpret_cast<WNDPROC>(GetPropW(container, BaseProcedure));
    if (message == WM_NCDESTROY) {
        // WM_NCDESTROY is the last message a window gets; the base has already been read above, so
        // it still handles this message.
        RemovePropW(container, BaseProcedure);
    }
    return CallWindowProcW(base, container, message, wParam, lParam);
}

}  // namespace

void registerPanelClass(HINSTANCE instance) {
    // COLOR_BTNFACE + 1 as the brush is the system-colour convention for class backgrounds.
    registerWindowClass(instance, PanelClass, panelProcedure, sizeof(LONG_PTR),
                        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

void forwardChildNotifications(HWND container) {
    // The current procedure is saved before it is replaced, so forwardingProcedure can call it.
    const LONG_PTR base = GetWindowLongPtrW(container, GWLP_WNDPROC);
    SetPropW(container, BaseProcedure, reinterpret_cast<HANDLE>(base));
    SetWindowLongPtrW(container, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(forwardingProcedure));
}

}  // namespace platform::win32
