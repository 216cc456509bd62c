/*
 * Shows the program's message box on the shared prompt dialog. build lays out a system icon, the
 * text wrapped beside it and a centred row of buttons through the DialogBuilder, then sizes the
 * dialog to fit. showMessageBox picks Yes/No or OK, maps Esc and the close box to the last answer,
 * and reports whether Yes was chosen.
 */
#include "platform/win32/message_box.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/prompt_dialog.h"
#include "platform/win32/screen_place.h"
#include "platform/windows/wide.h"

namespace platform::win32 {
namespace {

// The id of the text label.
constexpr int TextId = 100;

// The system's icons by number: the names stand for narrow texts unless UNICODE is defined.
const wchar_t* systemIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Warning:
            return MAKEINTRESOURCEW(32515);  // IDI_WARNING
        case MessageIcon::Error:
            return MAKEINTRESOURCEW(32513);  // IDI_ERROR
        case MessageIcon::Information:
            // Information shares the fallback below with any value the switch does not list.
            break;
    }
    return MAKEINTRESOURCEW(32516);  // IDI_INFORMATION
}

// The icon on the left, the text beside it (centred on the icon when shorter), the buttons below.
void build(DialogBuilder& box, const std::wstring& title, MessageIcon icon,
           const std::wstring& text, const std::vector<DialogButton>& buttons) {
    const RECT screen = workAreaOf(box.dialog());
    const int margin = box.dluX(7);
    const int iconSize = GetSystemMetrics(SM_CXICON);
    const int textLeft = margin + iconSize + box.dluX(7);
    const HWND iconControl = box.add(L"STATIC", L"", SS_ICON,
                                     {margin, margin, margin + iconSize, margin + iconSize}, -1);
    SendMessageW(iconControl, STM_SETICON,
                 reinterpret_cast<WPARAM>(LoadIconW(nullptr, systemIcon(icon))), 0);
    // The text wraps at half the work area's width.
    const HWND label =
        box.addText(text, (screen.right - screen.left) / 2, {textLeft, margin}, TextId);
    RECT textPlace{};
    GetClientRect(label, &textPlace);
    // The body is as tall as the taller of icon and text, and the label moves down by half the
    // difference. For example, with a 32-pixel icon and 16 pixels of text, the text starts 8
    // pixels lower.
    const int bodyHeight = std::max<int>(iconSize, textPlace.bottom);
    SetWindowPos(label, nullptr, textLeft, margin + (bodyHeight - textPlace.bottom) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The widest of: the text with its margins, the button row with its margins, and the room the
    // title needs.
    const int clientWidth =
        std::max<int>({textLeft + textPlace.right + margin,
                       2 * margin + box.buttonRowWidth(buttons.size()), box.captionRoom(title)});

    // The first button in the list becomes the default, so Yes or OK has the focus.
    const int bottom = box.addButtons(buttons, margin + bodyHeight + box.dluY(7), clientWidth);
    box.finish(clientWidth, bottom + margin);
}

}  // namespace

bool showMessageBox(const Message& message) {
    const std::wstring text = widen(message.text);
    const std::vector<DialogButton> buttons =
        message.yesNo ? std::vector<DialogButton>{{IDYES, widen(button_text::Yes)},
                                                  {IDNO, widen(button_text::No)}}
                      : std::vector<DialogButton>{{IDOK, widen(button_text::Ok)}};
    // Esc and the close box give IDCANCEL: "&No", or the one "OK".
    const int escape = message.yesNo ? IDNO : IDOK;
    const std::wstring title = widen(message.title);
    const INT_PTR result = runPromptDialog(
        title, {[&](DialogBuilder& box) { build(box, title, message.icon, text, buttons); },
                [&](HWND, int button) -> INT_PTR { return button == IDCANCEL ? escape : button; }});
    // Only IDYES gives true; OK, No and dismissing all give false.
    return result == IDYES;
}

}  // namespace platform::win32
