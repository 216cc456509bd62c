#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/windows/wide.h"
#include "tests/win32/dialog_answerer.h"

/// What the dialog tests read off a dialog: its controls, their texts, its place on the screen, and
/// the program's windows it blocks.
namespace testsupport::win32 {

inline std::vector<std::wstring> widened(const std::vector<std::string>& texts) {
    std::vector<std::wstring> wide;
    for (const std::string& text : texts) {
        wide.push_back(platform::widen(text));
    }
    return wide;
}

/// The dialog's child controls of a window class, in their order.
inline std::vector<HWND> children(HWND dialog, const std::wstring& windowClass) {
    struct Search {
        const std::wstring& windowClass;
        std::vector<HWND> found;
    } search{windowClass, {}};
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            if (className(child) == s.windowClass) {
                s.found.push_back(child);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

inline std::vector<std::wstring> sortedButtonTexts(HWND dialog) {
    std::vector<std::wstring> texts;
    for (const HWND button : children(dialog, L"Button")) {
        texts.push_back(windowText(button));
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

inline std::wstring defaultButtonText(HWND dialog) {
    const auto result = static_cast<DWORD>(SendMessageW(dialog, DM_GETDEFID, 0, 0));
    EXPECT_EQ(HIWORD(result), DC_HASDEFID);
    return windowText(GetDlgItem(dialog, LOWORD(result)));
}

inline LONG_PTR style(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE);
}

/// The dialog's text: the message of a box, the prompt of the input box (the static control
/// that is not an icon).
inline HWND messageText(HWND dialog) {
    for (const HWND control : children(dialog, L"Static")) {
        if ((style(control) & SS_TYPEMASK) != SS_ICON) {
            return control;
        }
    }
    ADD_FAILURE() << "no text in the dialog";
    return nullptr;
}

/// Which control has the keyboard focus while the dialog is active; with another program's window
/// active (tests run side by side) no control of the dialog has it.
inline void expectFocusWhileActive(HWND dialog, HWND control) {
    if (isActive(dialog)) {
        EXPECT_EQ(focusOf(dialog), control);
    }
}

inline int width(const RECT& r) {
    return r.right - r.left;
}

inline int height(const RECT& r) {
    return r.bottom - r.top;
}

inline RECT windowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

inline RECT primaryWorkArea() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

/// Centred horizontally with 1/divisor of the spare height above.
inline void expectPlacedOnScreen(HWND dialog, int divisor) {
    const RECT screen = primaryWorkArea();
    const RECT frame = windowRect(dialog);
    EXPECT_NEAR(frame.left, screen.left + (width(screen) - width(frame)) / 2, 1);
    EXPECT_NEAR(frame.top, screen.top + (height(screen) - height(frame)) / divisor, 1);
}

/// The width of the dialog's title in the font the system draws captions in.
inline int captionTextWidth(HWND dialog) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    EXPECT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    const HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
    const HDC context = GetDC(dialog);
    const HGDIOBJ previous = SelectObject(context, font);
    const std::wstring title = windowText(dialog);
    SIZE size{};
    GetTextExtentPoint32W(context, title.c_str(), static_cast<int>(title.size()), &size);
    SelectObject(context, previous);
    ReleaseDC(dialog, context);
    DeleteObject(font);
    return size.cx;
}

/// The whole title shows in the title bar: beside the frame's borders, a window icon and the
/// close box.
inline void expectWholeCaptionShown(HWND dialog) {
    const int room = width(windowRect(dialog)) - 2 * GetSystemMetrics(SM_CXDLGFRAME) -
                     GetSystemMetrics(SM_CXSMICON) - GetSystemMetrics(SM_CXSIZE);
    EXPECT_GE(room, captionTextWidth(dialog)) << "the caption's end is cut";
}

/// A window of the program, as the test window and the details window are: visible in a corner.
class ProgramWindow {
  public:
    explicit ProgramWindow(int x) {
        window_ = CreateWindowExW(0, L"STATIC", L"program window", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  x, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
        SetForegroundWindow(window_);
        SetActiveWindow(window_);
    }
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;
    ~ProgramWindow() { DestroyWindow(window_); }

    HWND get() const { return window_; }

  private:
    HWND window_;
};

/// The test window active, the details window open beside it: a dialog blocks both and belongs
/// to the active one.
class TwoProgramWindows {
  public:
    void expectBlockedBy(HWND dialog) const {
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), active_.get());
        EXPECT_FALSE(IsWindowEnabled(active_.get()));
        EXPECT_FALSE(IsWindowEnabled(other_.get()));
    }
    void expectEnabled() const {
        EXPECT_TRUE(IsWindowEnabled(active_.get()));
        EXPECT_TRUE(IsWindowEnabled(other_.get()));
        EXPECT_EQ(GetActiveWindow(), active_.get()) << "the window that was active is again";
    }

  private:
    ProgramWindow other_{300};
    ProgramWindow active_{0};
};

}  // namespace testsupport::win32
