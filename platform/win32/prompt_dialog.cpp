/*
 * Runs modal dialogs built in code. runPromptDialog creates an empty in-memory template and the
 * system message font, and a ProgramModal disables the thread's other visible windows; the dialog
 * then runs with a Running record as its parameter. At WM_INITDIALOG the procedure stores that
 * record and hands a DialogBuilder to the build handler, which adds controls and sizes and places
 * the dialog. Button clicks then go to the finish handler and keys to keyDown; a nonzero result
 * ends the dialog. The font and the record live on runPromptDialog's stack for as long as the
 * dialog runs.
 */
#include "platform/win32/prompt_dialog.h"
#include "platform/win32/screen_place.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "platform/placement.h"
#include "platform/win32/wrapped_text.h"

namespace platform::win32 {
namespace {

// Carries the owner and the list of disabled windows through the enumeration's LPARAM.
struct Disabling {
    HWND owner;
    std::vector<HWND>& disabled;
};

// The owner is left to the dialog, which disables it and enables it again before it closes, so
// that the owner is active again afterwards.
BOOL CALLBACK disableWindow(HWND window, LPARAM disabling) {
    auto& [owner, disabled] = *reinterpret_cast<Disabling*>(disabling);
    // Only visible, enabled windows are disabled and listed, so the destructor re-enables just
    // these and leaves windows that were already disabled as they were.
    if (window != owner && IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        disabled.push_back(window);
    }
    return TRUE;
}

// The system's message font, which the system's own message boxes use.
HFONT createMessageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// Lets unique_ptr delete the created font when runPromptDialog returns.
struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};

// An empty dialog with a caption and a system menu; the controls are added when it is created.
std::vector<WORD> dialogTemplate(const std::wstring& title) {
    DLGTEMPLATE header{};
    header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFOREGROUND;
    header.dwExtendedStyle = WS_EX_DLGMODALFRAME;
    // The header copied as WORDs, then the menu, the class and the NUL-terminated title, in the
    // layout of an in-memory template. The header holds no controls and no font fields, since
    // DS_SETFONT is absent.
    std::vector<WORD> words(sizeof header / sizeof(WORD));
    std::copy_n(reinterpret_cast<const WORD*>(&header), words.size(), words.begin());
    words.push_back(0);  // no menu
    words.push_back(0);  // the system's dialog class
    words.insert(words.end(), title.begin(), title.end());
    words.push_back(0);
    return words;
}

// Reached through DWLP_USER for the rest of the dialog's life.
struct Running {
    const PromptDialogHandlers& handlers;
    HFONT font;
};

INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto& running = *reinterpret_cast<const Running*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        DialogBuilder builder(dialog, running.font);
        running.handlers.build(builder);
        return FALSE;  // the builder has set the focus
    }
    const auto* running = reinterpret_cast<const Running*>(GetWindowLongPtrW(dialog, DWLP_USER));
    // A click whose finish result is 0 leaves the dialog open; any other result closes it with
    // that value.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        if (const INT_PTR result = running->handlers.finish(dialog, LOWORD(wParam)); result != 0) {
            EndDialog(dialog, result);
        }
        return TRUE;
    }
    // keyDown is optional; without it, keys get the dialog manager's default handling.
    if (message == WM_KEYDOWN && running != nullptr && running->handlers.keyDown) {
        if (const INT_PTR result = running->handlers.keyDown(dialog, wParam); result != 0) {
            EndDialog(dialog, result);
        }
        return TRUE;
    }
    return FALSE;
}

}  // namespace

// The active window is taken before the others are disabled, and becomes the dialog's owner.
ProgramModal::ProgramModal() : owner_(GetActiveWindow()) {
    Disabling disabling{owner_, disabled_};
    EnumThreadWindows(GetCurrentThreadId(), disableWindow, reinterpret_cast<LPARAM>(&disabling));
}

ProgramModal::~ProgramModal() {
    for (const HWND window : disabled_) {
        // Windows destroyed while the dialog ran are skipped.
        if (IsWindow(window)) {
            EnableWindow(window, TRUE);
        }
    }
}

DialogBuilder::DialogBuilder(HWND dialog, HFONT font) : dialog_(dialog), font_(font) {
    // The dialog base units of the font: its height and its average letter width.
    const HDC context = GetDC(dialog);
    const HGDIOBJ previous = SelectObject(context, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    SIZE letters{};
    GetTextExtentPoint32W(context, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52,
                          &letters);
    SelectObject(context, previous);
    ReleaseDC(dialog, context);
    // The average width is half the 52-letter extent over 26, rounded up. For example, 364 pixels
    // gives 364 / 26 = 14, and (14 + 1) / 2 = 7.
    base_ = {(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

int DialogBuilder::dluX(int units) const {
    // A horizontal dialog unit is a quarter of the base width, rounded by MulDiv. With a base of
    // 7, dluX(7) = 49 / 4, which rounds to 12.
    return MulDiv(units, base_.cx, 4);
}

int DialogBuilder::dluY(int units) const {
    // A vertical unit is an eighth of the font height. With height 16, dluY(14) = 28.
    return MulDiv(units, base_.cy, 8);
}

HWND DialogBuilder::addText(const std::wstring& text, int maxWidth, POINT topLeft, int id) {
    return createWrappedText(dialog_, text, font_, maxWidth, topLeft, id);
}

HWND DialogBuilder::add(const wchar_t* windowClass, const std::wstring& text, DWORD style,
                        RECT place, int id, DWORD extendedStyle) {
    const HWND control = CreateWindowExW(
        extendedStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left,
        place.top, place.right - place.left, place.bottom - place.top, dialog_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    // FALSE skips the redraw, since the dialog is not shown yet.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return control;
}

int DialogBuilder::captionRoom(const std::wstring& caption) const {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        // 0 leaves the width to the other terms of the callers' maxima.
        return 0;
    }
    const HFONT captionFont = CreateFontIndirectW(&metrics.lfCaptionFont);
    const HDC context = GetDC(dialog_);
    const HGDIOBJ previous = SelectObject(context, captionFont);
    SIZE text{};
    GetTextExtentPoint32W(context, caption.c_str(), static_cast<int>(caption.size()), &text);
    SelectObject(context, previous);
    ReleaseDC(dialog_, context);
    DeleteObject(captionFont);
    // The icon, the close box and some room on either side of the caption.
    constexpr int Padding = 24;
    return text.cx + GetSystemMetrics(SM_CXSMICON) + 2 * GetSystemMetrics(SM_CXSIZE) + Padding;
}

int DialogBuilder::buttonRowWidth(std::size_t count) const {
    const auto n = static_cast<int>(count);
    // n buttons of 50 units with n - 1 gaps of 4 units between them.
    return n * dluX(50) + (n - 1) * dluX(4);
}

int DialogBuilder::addButtons(const std::vector<DialogButton>& buttons, int top, int clientWidth) {
    const int width = dluX(50);
    const int height = dluY(14);
    int left = (clientWidth - buttonRowWidth(buttons.size())) / 2;
    for (const DialogButton& button : buttons) {
        // Compared by address, so only the first entry becomes the default and takes the focus.
        const bool isDefault = &button == &buttons.front();
        const HWND control =
            add(L"BUTTON", button.text, WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                {left, top, left + width, top + height}, button.id);
        if (isDefault) {
            SendMessageW(dialog_, DM_SETDEFID, button.id, 0);
            SetFocus(control);
        }
        left += width + dluX(4);
    }
    return top + height;
}

void DialogBuilder::finish(int clientWidth, int clientHeight) {
    RECT frame{0, 0, clientWidth, clientHeight};
    // Turns the wanted client size into a frame size using the dialog's own styles.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog_, GWL_EXSTYLE)));
    SetWindowPos(dialog_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    placeOnScreen(dialog_, 2);
}

INT_PTR runPromptDialog(const std::wstring& title, const PromptDialogHandlers& handlers) {
    const std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter> font(createMessageFont());
    const std::vector<WORD> layout = dialogTemplate(title);
    const Running running{handlers, font.get()};
    // Made after the font and the record, so it is destroyed first, re-enabling the other windows
    // right after the dialog has closed.
    const ProgramModal modal;
    const INT_PTR result = DialogBoxIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(layout.data()),
        modal.owner(), dialogProcedure, reinterpret_cast<LPARAM>(&running));
    // DialogBoxIndirectParamW gives -1 on failure; this and 0 both come out as 0.
    return result > 0 ? result : 0;
}

}  // namespace platform::win32
