#include "platform/win32/win32_control.h"

#include "platform/event_handler.h"
#include "platform/win32/accessible_text.h"
#include "platform/win32/dpi.h"
#include "platform/win32/focus_ring.h"
#include "platform/win32/font.h"
#include "platform/win32/image_view.h"
#include "platform/win32/panel.h"
#include "platform/win32/win32_form.h"
#include "platform/windows/wide.h"

namespace platform::win32 {
namespace {

struct WindowKind {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle = 0;
};

WindowKind windowKind(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX};
        case ControlKind::Button:
            return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP};
        case ControlKind::Edit:
            return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
        case ControlKind::Panel:
            return {PanelClass, WS_CLIPCHILDREN};
        case ControlKind::Frame:
            return {L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN};
        case ControlKind::RadioButton:
            // Not automatic: the form keeps its one group of radio buttons itself.
            return {L"BUTTON", BS_RADIOBUTTON};
        case ControlKind::Image:
            return {ImageViewClass, 0};
        case ControlKind::CheckBox:
            return {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP};
    }
    return {L"STATIC", 0};
}

HWND createWindow(const ControlDesign& design, HWND parent, int id) {
    const WindowKind kind = windowKind(design.kind);
    // Every control is a group of its own, so the arrow keys never move the focus between
    // controls; lower siblings never draw over higher ones.
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_GROUP | kind.style;
    if (design.readOnly) {
        style |= ES_READONLY;
    }
    if (design.visible) {
        style |= WS_VISIBLE;
    }
    const std::wstring text =
        widen(design.kind == ControlKind::Image ? design.accessibleName : design.caption);
    // The design's places at 96 pixels per inch, laid out at the screen's.
    HWND window = CreateWindowExW(
        kind.exStyle, kind.className, text.c_str(), style, scaled(design.place.x),
        scaled(design.place.y), scaled(design.place.w), scaled(design.place.h), parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    // A later control lies above an earlier one.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageW(window, WM_SETFONT,
                 reinterpret_cast<WPARAM>(designFont(design.font, widen(design.caption))), FALSE);
    return window;
}

}  // namespace

Win32Control::Win32Control(const ControlDesign& design, HWND parent, int id, Win32Form& form)
    : kind_(design.kind),
      font_(design.font),
      window_(createWindow(design, parent, id)),
      form_(form) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (kind_ == ControlKind::Frame) {
        forwardChildNotifications(window_);
    } else if (kind_ == ControlKind::Image) {
        image_ = std::make_unique<ImageView>(design.picture, window_);
    } else if (kind_ == ControlKind::Button || kind_ == ControlKind::RadioButton ||
               kind_ == ControlKind::Edit || kind_ == ControlKind::CheckBox) {
        drawFocusRing(window_);
    }
    // An image view's window text is its name already.
    describeControl(window_, {kind_ == ControlKind::Image ? L"" : widen(design.accessibleName),
                              widen(design.accessibleDescription)});
}

Win32Control::~Win32Control() = default;

Win32Control* Win32Control::of(HWND window) {
    return reinterpret_cast<Win32Control*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void Win32Control::setAccessibleText(const std::string& name, const std::string& description) {
    if (kind_ == ControlKind::Image) {
        // An image view's window text is its name.
        SetWindowTextW(window_, widen(name).c_str());
        describeControl(window_, {L"", widen(description)});
    } else {
        describeControl(window_, {widen(name), widen(description)});
    }
}

void Win32Control::setPicture(const Picture& picture, const Rect& place) {
    if (image_ == nullptr) {
        return;
    }
    // The old place and the new one are drawn again, with what shows through them.
    image_->redrawOverlapping();
    MoveWindow(window_, scaled(place.x), scaled(place.y), scaled(place.w), scaled(place.h), FALSE);
    image_->setPicture(picture);
    image_->redrawOverlapping();
}

void Win32Control::setVisible(bool visible) {
    if (visible == isVisible()) {
        return;
    }
    if (!visible) {
        form_.controlHiding(window_);
    }
    ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
    if (image_ != nullptr) {
        image_->redrawOverlapping();
        if (!visible) {
            image_->hidden();
        }
    }
}

bool Win32Control::isVisible() const {
    return (GetWindowLongPtrW(window_, GWL_STYLE) & WS_VISIBLE) != 0;
}

std::string Win32Control::text() const {
    if (kind_ == ControlKind::Image) {
        return {};  // the window text of an image view is its accessible name
    }
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window_, text.data(), static_cast<int>(text.size()))));
    return narrow(text);
}

void Win32Control::setText(const std::string& text) {
    if (kind_ != ControlKind::Image) {
        SetWindowTextW(window_, widen(text).c_str());
    }
}

void Win32Control::setEnabled(bool enabled) {
    if (!enabled) {
        form_.controlHiding(window_);  // a disabled control keeps no focus either
    }
    EnableWindow(window_, enabled ? TRUE : FALSE);
}

bool Win32Control::isChecked() const {
    return (kind_ == ControlKind::RadioButton || kind_ == ControlKind::CheckBox) &&
           SendMessageW(window_, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Control::setChecked(bool checked) {
    if (kind_ == ControlKind::CheckBox) {
        SendMessageW(window_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
        return;
    }
    if (kind_ != ControlKind::RadioButton) {
        return;
    }
    if (checked) {
        form_.selectRadio(*this);
    } else {
        setMark(false);
    }
}

void Win32Control::setMark(bool checked) {
    SendMessageW(window_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
    style = checked ? style | WS_TABSTOP : style & ~static_cast<LONG_PTR>(WS_TABSTOP);
    SetWindowLongPtrW(window_, GWL_STYLE, style);
}

void Win32Control::notified(WORD code) {
    if (kind_ == ControlKind::Edit && code == EN_KILLFOCUS) {
        // A field keeps what the code page of the program's texts holds of what was typed.
        keepEnteredText(*this);
        return;
    }
    if (code != BN_CLICKED) {
        return;
    }
    // An image view's click (STN_CLICKED) comes with the code of a button's; a check box has
    // turned its mark over by then.
    if (kind_ == ControlKind::Button || kind_ == ControlKind::Image ||
        kind_ == ControlKind::CheckBox) {
        runHandler(form_.prompts(), click_);
    } else if (kind_ == ControlKind::RadioButton && !isChecked()) {
        // Only a click that selects an unselected button runs its handler.
        form_.selectRadio(*this);
        runHandler(form_.prompts(), click_);
    }
}

HBRUSH Win32Control::colours(HDC dc) const {
    SetTextColor(dc, RGB(font_.rgb >> 16 & 0xFF, font_.rgb >> 8 & 0xFF, font_.rgb & 0xFF));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    if (kind_ == ControlKind::Label) {
        SetBkMode(dc, TRANSPARENT);
    }
    return GetSysColorBrush(COLOR_BTNFACE);
}

}  // namespace platform::win32
