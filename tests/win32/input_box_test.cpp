// The input box over the Windows API, run under Wine: what every backend's input box shows and
// returns (tests/support/prompt_expectations.h), the field's limit and what pasting puts in it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/win32_prompts.h"
#include "platform/windows/wide.h"
#include "tests/support/prompt_expectations.h"
#include "tests/win32/dialog_answerer.h"
#include "tests/win32/dialog_controls.h"
#include "tests/win32/drawn_text.h"

namespace {

using platform::widen;
using testsupport::ApplicationTitle;
using namespace testsupport::win32;

// Expects exactly one edit control in the box and returns it. When there is none it gives nullptr,
// after the failed expectation.
HWND inputField(HWND dialog) {
    const std::vector<HWND> fields = children(dialog, L"Edit");
    EXPECT_EQ(fields.size(), 1u);
    return fields.empty() ? nullptr : fields.front();
}

TEST(InputBox, ShowsCaptionPromptAndTheDefaultSelectedInAFieldOf255) {
    const testsupport::InputBoxExpectation& expected = testsupport::firstRegistrationStep;
    // Made before the box opens, so that the box has an active program window to belong to and two
    // windows to disable.
    const TwoProgramWindows windows;
    platform::win32::Win32Prompts prompts(ApplicationTitle);
    DialogAnswerer answerer({[&](HWND box) {
        EXPECT_EQ(windowText(box), widen(expected.caption));
        expectWholeCaptionShown(box);
        EXPECT_EQ(windowText(messageText(box)), widen(expected.prompt));
        expectWholeTextDrawn(messageText(box));
        saveShot(box, "input-box");
        const HWND field = inputField(box);
        // The edit control's own limit must equal the expected maximum, so typing or pasting past
        // it is stopped by the field itself.
        EXPECT_EQ(SendMessageW(field, EM_GETLIMITTEXT, 0, 0), expected.maxLength);
        const std::wstring shownDefault = widen(expected.defaultText);
        EXPECT_EQ(windowText(field), shownDefault);
        DWORD start = 0;
        DWORD end = 0;
        // EM_GETSEL writes the selection's first position and its one-past-last position. Start 0
        // and end equal to the default's length mean the whole default is selected, so the first
        // key typed replaces it.
        SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, shownDefault.size()) << "the default is selected";
        expectFocusWhileActive(box, field);
        EXPECT_EQ(sortedButtonTexts(box), widened(expected.buttons));
        EXPECT_EQ(defaultButtonText(box), widen(expected.defaultButton));
        windows.expectBlockedBy(box);
        expectPlacedOnScreen(box, 2);
        clickButton(box, widen(expected.defaultButton));
    }});
    EXPECT_EQ(prompts.inputText(expected.caption, expected.prompt, expected.defaultText),
              expected.defaultText);
    windows.expectEnabled();
}

// Maps each way of closing the box to the answer that performs it. EmptiedThenOk leaves the switch
// through its break and reaches the answer after it, which presses Delete in the field to clear
// whatever is selected there, and then clicks OK.
DialogAnswer closing(testsupport::InputClose close) {
    using testsupport::InputClose;
    switch (close) {
        case InputClose::Ok:
            return [](HWND box) { clickButton(box, L"OK"); };
        case InputClose::Enter:
            return [](HWND box) { pressKey(box, VK_RETURN); };
        case InputClose::Cancel:
            return [](HWND box) { clickButton(box, L"Cancel"); };
        case InputClose::Esc:
            return [](HWND box) { pressKey(box, VK_ESCAPE); };
        case InputClose::CloseBox:
            return closeFrame;
        case InputClose::EmptiedThenOk:
            break;
    }
    return [](HWND box) {
        editKey(inputField(box), VK_DELETE);
        clickButton(box, L"OK");
    };
}

TEST(InputBox, ReturnsTheTextOnOkAndTheDefaultOtherwise) {
    platform::win32::Win32Prompts prompts(ApplicationTitle);
    for (const testsupport::InputAnswer& row : testsupport::inputAnswers) {
        // Each row gets a fresh answerer before inputText is called, because the call returns only
        // once its box has been closed.
        DialogAnswerer answerer({[&](HWND box) {
            typeText(inputField(box), widen(row.typed));
            closing(row.close)(box);
        }});
        EXPECT_EQ(
            prompts.inputText("Регистрация: 2 шаг из 4", "Введите Имя", testsupport::InputDefault),
            row.result)
            << row.behaviour;
    }
}

TEST(InputBox, ALongDefaultIsCutTo255Characters) {
    platform::win32::Win32Prompts prompts(ApplicationTitle);
    DialogAnswerer answerer({[](HWND box) { clickButton(box, L"OK"); }});
    // The field keeps at most 255 characters, so a default of 300 is shown cut and OK returns the
    // first 255.
    EXPECT_EQ(prompts.inputText("Регистрация: 2 шаг из 4", "Введите Имя", std::string(300, 'a')),
              std::string(255, 'a'));
}

// Puts the text on the clipboard as CF_UNICODETEXT with its terminating null, (text.size() + 1)
// wide characters in all. ASSERT_TRUE returns from the function if the clipboard cannot be opened.
// EmptyClipboard makes this program the clipboard's owner before SetClipboardData, which then owns
// the memory, so it is not freed here.
void setClipboard(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* copy = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(text.c_str(), text.c_str() + text.size() + 1, copy);
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// In the last row, X and Y already take 2 of the field's 255 characters, so only 253 of the 300
// pasted ones fit: 2 + 253 = 255.
TEST(InputBox, PastedTextKeepsOnlyItsFirstLine) {
    const struct {
        const char* behaviour;
        std::wstring clipboard;
        std::string result;  // pasted between the typed "X" and "Y"
    } rows[] = {
        {"a single line is pasted whole", L"abc", "XabcY"},
        {"LF ends the pasted text", L"a\nb", "XaY"},
        {"CR LF ends it", L"a\r\nb\r\nc", "XaY"},
        {"CR alone ends it", L"a\rb", "XaY"},
        {"a break at the end is dropped", L"a\n", "XaY"},
        {"a break at the start pastes nothing", L"\nabc", "XY"},
        {"a paragraph separator ends it", L"a\u2029b", "XaY"},
        {"the field's limit holds for pasted text", std::wstring(300, L'b'),
         "X" + std::string(253, 'b') + "Y"},
    };
    platform::win32::Win32Prompts prompts(ApplicationTitle);
    for (const auto& row : rows) {
        // The clipboard is filled before the box opens, so the Ctrl+V in the answer pastes this
        // row's text.
        setClipboard(row.clipboard);
        DialogAnswerer answerer({[](HWND box) {
            const HWND field = inputField(box);
            typeText(field, L"XY");
            // The left arrow moves the caret from after "XY" to between X and Y, which is where
            // the paste lands.
            editKey(field, VK_LEFT);
            typeText(field, L"\x16");  // Ctrl+V
            clickButton(box, L"OK");
        }});
        EXPECT_EQ(prompts.inputText("Регистрация: 3 шаг из 4", "Введите Отчество", ""), row.result)
            << row.behaviour;
    }
}

}  // namespace
