#include "platform/win32/input_box.h"

#include <windows.h>

#include <algorithm>

#include "platform/message_boxes.h"
#include "platform/win32/prompt_dialog.h"
#include "platform/win32/screen_place.h"
#include "platform/windows/wide.h"

namespace platform::win32 {
namespace {

constexpr int FieldId = 100;
constexpr std::size_t MaxLength = 255;

// The first line of a text: up to a line or paragraph break.
std::wstring firstLine(std::wstring text) {
    text.resize(std::min(text.find_first_of(L"\r\n\u2028\u2029"), text.size()));
    return text;
}

// The field's own procedure, which the paste below stands in front of.
WNDPROC fieldProcedure = nullptr;

// Inserts only the first line of a pasted text, as every single-line field should; the field's
// limit still applies to what is inserted.
LRESULT CALLBACK pasteFirstLine(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PASTE) {
        return CallWindowProcW(fieldProcedure, field, message, wParam, lParam);
    }
    if (!OpenClipboard(field)) {
        return 0;
    }
    std::wstring text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = locked;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(firstLine(text).c_str()));
    return 0;
}

// At most the field's limit of UTF-16 units, never half a surrogate pair.
std::wstring limited(std::wstring text) {
    if (text.size() > MaxLength) {
        const bool splitsPair = IS_HIGH_SURROGATE(text[MaxLength - 1]);
        text.resize(splitsPair ? MaxLength - 1 : MaxLength);
    }
    return text;
}

// The prompt above the field, the buttons below; wide enough for a full name and for the caption
// beside the title bar's buttons.
void build(DialogBuilder& box, const std::wstring& caption, const std::wstring& prompt,
           const std::wstring& defaultText) {
    const RECT screen = workAreaOf(box.dialog());
    const int margin = box.dluX(7);
    const HWND label = box.addText(prompt, (screen.right - screen.left) / 2, {margin, margin}, -1);
    RECT promptPlace{};
    GetClientRect(label, &promptPlace);
    // 160 dialog units hold 40 average letters.
    const int fieldWidth = std::max<int>({box.dluX(160), box.captionRoom(caption) - 2 * margin,
                                          promptPlace.right, box.buttonRowWidth(2)});
    const int clientWidth = fieldWidth + 2 * margin;

    const int fieldTop = margin + promptPlace.bottom + box.dluY(4);
    const HWND field = box.add(L"EDIT", limited(defaultText), WS_TABSTOP | ES_AUTOHSCROLL,
                               {margin, fieldTop, margin + fieldWidth, fieldTop + box.dluY(14)},
                               FieldId, WS_EX_CLIENTEDGE);
    SendMessageW(field, EM_SETLIMITTEXT, MaxLength, 0);
    fieldProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pasteFirstLine)));
    const int bottom =
        box.addButtons({{IDOK, widen(button_text::Ok)}, {IDCANCEL, widen(button_text::Cancel)}},
                       fieldTop + box.dluY(14) + box.dluY(7), clientWidth);
    box.finish(clientWidth, bottom + margin);
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
}

std::wstring fieldText(HWND dialog) {
    std::wstring text(MaxLength + 1, L'\0');
    text.resize(GetDlgItemTextW(dialog, FieldId, text.data(), static_cast<int>(text.size())));
    return text;
}

}  // namespace

std::string showInputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) {
    const std::wstring wideCaption = widen(caption);
    const std::wstring widePrompt = widen(prompt);
    std::string result = defaultText;
    runPromptDialog(wideCaption, {[&](DialogBuilder& box) {
                                      build(box, wideCaption, widePrompt, widen(defaultText));
                                  },
                                  [&](HWND dialog, int button) -> INT_PTR {
                                      if (button == IDOK) {
                                          result = narrow(fieldText(dialog));
                                      }
                                      return button == IDOK || button == IDCANCEL ? button : 0;
                                  }});
    return result;
}

}  // namespace platform::win32
