// The message boxes over the Windows API, run under Wine: what every backend's boxes show
// (tests/support/prompt_expectations.h), and how the system's controls show it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/win32/win32_prompts.h"
#include "platform/windows/wide.h"
#include "tests/support/prompt_expectations.h"
#include "tests/support/row_name.h"
#include "tests/win32/dialog_answerer.h"
#include "tests/win32/dialog_controls.h"

namespace {

using platform::widen;
using testsupport::ApplicationTitle;
using testsupport::MessageBoxExpectation;
using testsupport::MessageText;
using namespace testsupport::win32;

// The system's icons by number: IDI_INFORMATION and its kin stand for narrow texts unless
// UNICODE is defined.
HICON systemIcon(platform::MessageIcon icon) {
    switch (icon) {
        case platform::MessageIcon::Information:
            return LoadIconW(nullptr, MAKEINTRESOURCEW(32516));
        case platform::MessageIcon::Warning:
            return LoadIconW(nullptr, MAKEINTRESOURCEW(32515));
        case platform::MessageIcon::Error:
            return LoadIconW(nullptr, MAKEINTRESOURCEW(32513));
    }
    return nullptr;
}

HICON shownIcon(HWND dialog) {
    for (const HWND control : children(dialog, L"Static")) {
        if ((style(control) & SS_TYPEMASK) == SS_ICON) {
            return reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0));
        }
    }
    return nullptr;
}

// The place the text control's own drawing takes at the control's width, in its font and with
// the flags of its style.
RECT drawnTextPlace(HWND text) {
    RECT place{};
    GetClientRect(text, &place);
    place.bottom = 0;
    UINT flags = DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS;
    flags |= (style(text) & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0;
    flags |= (style(text) & SS_EDITCONTROL) != 0 ? DT_EDITCONTROL : 0;
    const std::wstring shown = windowText(text);
    const HDC context = GetDC(text);
    const HGDIOBJ previous =
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
    DrawTextW(context, shown.c_str(), static_cast<int>(shown.size()), &place, flags);
    SelectObject(context, previous);
    ReleaseDC(text, context);
    return place;
}

RECT clientOnScreen(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

class MessageBoxTest : public testing::TestWithParam<MessageBoxExpectation> {
  protected:
    platform::win32::Win32Prompts prompts{ApplicationTitle};
};

TEST_P(MessageBoxTest, ShowsTitleIconTextAndButtonsModallyInTheScreensCentre) {
    const MessageBoxExpectation& expected = GetParam();
    const TwoProgramWindows windows;
    DialogAnswerer answerer({[&](HWND box) {
        EXPECT_EQ(windowText(box), widen(expected.title));
        expectWholeCaptionShown(box);
        EXPECT_EQ(shownIcon(box), systemIcon(expected.icon));
        EXPECT_EQ(windowText(messageText(box)), widen(expected.shownText));
        EXPECT_EQ(sortedButtonTexts(box), widened(expected.buttons));
        EXPECT_EQ(defaultButtonText(box), widen(expected.defaultButton));
        expectFocusWhileActive(box, findButton(box, widen(expected.defaultButton)));
        windows.expectBlockedBy(box);
        expectPlacedOnScreen(box, 2);
        clickButton(box, widen(expected.defaultButton));
    }});
    expected.show(prompts, MessageText);
    windows.expectEnabled();
}

TEST_P(MessageBoxTest, ShowsMarkupAndAmpersandsAsTyped) {
    DialogAnswerer answerer({[](HWND box) {
        EXPECT_NE(style(messageText(box)) & SS_NOPREFIX, 0) << "& would underline";
        const std::wstring typed = L"<b>Иванов</b> &amp; <i>Пётр</i>";
        EXPECT_EQ(windowText(messageText(box)).substr(0, typed.size()), typed);
        pressKey(box, VK_ESCAPE);
    }});
    GetParam().show(prompts, "<b>Иванов</b> &amp; <i>Пётр</i>");
}

TEST_P(MessageBoxTest, AppearsWithoutAnyWindowOfTheProgram) {
    DialogAnswerer answerer({[](HWND box) {
        EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
        expectPlacedOnScreen(box, 2);
        pressKey(box, VK_RETURN);
    }});
    GetParam().show(prompts, MessageText);
}

// Each button clicked, Enter, Esc and the close box: the box closes with the button they take.
TEST_P(MessageBoxTest, AnswersWithTheButtonClickedOrTakenByEnterEscAndTheCloseBox) {
    const MessageBoxExpectation& expected = GetParam();
    std::vector<std::tuple<std::string, DialogAnswer, std::string>> ways = {
        {"Enter", [](HWND box) { pressKey(box, VK_RETURN); }, expected.defaultButton},
        {"Esc", [](HWND box) { pressKey(box, VK_ESCAPE); }, expected.escapeButton},
        {"the close box", closeFrame, expected.escapeButton},
    };
    for (const std::string& button : expected.buttons) {
        ways.emplace_back(
            "clicking " + button, [button](HWND box) { clickButton(box, widen(button)); }, button);
    }
    for (const auto& [way, answer, button] : ways) {
        DialogAnswerer answerer({answer});
        EXPECT_EQ(expected.show(prompts, MessageText), button == "&Yes")
            << way << " answers " << button;
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, MessageBoxTest, testing::ValuesIn(testsupport::messageBoxes),
                         RowName());

TEST(MessageBoxText, WrapsAtHalfTheScreensWidth) {
    const struct {
        const char* behaviour;
        std::string text;
        bool wrapped;
    } rows[] = {
        {"a short text stays on one line", "Следуйте Следуйте Следуйте", false},
        {"a long text wraps at half the screen", testsupport::repeated("Следуйте ", 60), true},
        {"a word longer than half the screen is broken", std::string(400, 'x'), true},
    };
    const int half = width(primaryWorkArea()) / 2;
    platform::win32::Win32Prompts prompts(ApplicationTitle);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        DialogAnswerer answerer({[&](HWND box) {
            const HWND text = messageText(box);
            RECT shown{};
            GetClientRect(text, &shown);
            TEXTMETRICW metrics{};
            const HDC context = GetDC(text);
            SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
            GetTextMetricsW(context, &metrics);
            ReleaseDC(text, context);
            EXPECT_EQ(height(shown) > metrics.tmHeight, row.wrapped) << height(shown);
            EXPECT_LE(width(shown), half + 2);
            EXPECT_LE(windowRect(text).bottom, windowRect(box).bottom) << "the whole text shows";
            pressKey(box, VK_RETURN);
        }});
        prompts.inform(row.text);
    }
}

TEST(MessageBoxText, BreaksAWordLongerThanALineSoThatEveryLetterShows) {
    const int half = width(primaryWorkArea()) / 2;
    platform::win32::Win32Prompts prompts(ApplicationTitle);
    for (const std::string& text : testsupport::textsWithAWordLongerThanALine) {
        DialogAnswerer answerer({[&](HWND box) {
            const HWND label = messageText(box);
            EXPECT_EQ(windowText(label), widen(text));
            RECT shown{};
            GetClientRect(label, &shown);
            EXPECT_LE(width(shown), half + 2);
            const RECT drawn = drawnTextPlace(label);
            EXPECT_LE(width(drawn), width(shown)) << "no line is cut at its end";
            EXPECT_LE(height(drawn), height(shown)) << "no line is cut off below";
            const RECT place = windowRect(label);
            const RECT client = clientOnScreen(box);
            EXPECT_LE(place.right, client.right) << "the text fits in the box";
            EXPECT_LE(place.bottom, client.bottom) << "the text fits in the box";
            pressKey(box, VK_RETURN);
        }});
        prompts.inform(text);
    }
}

TEST(MessageBoxText, TheBoxIsWideEnoughForItsWholeCaption) {
    // The error box is titled by the executable's name, which a school may make long.
    for (const std::string title : {"ege-physics", "Тренировочный тест по физике для 11 класса"}) {
        SCOPED_TRACE(title);
        platform::win32::Win32Prompts prompts(title);
        DialogAnswerer answerer({[](HWND box) {
            expectWholeCaptionShown(box);
            pressKey(box, VK_RETURN);
        }});
        prompts.showError("Disk full");
    }
}

}  // namespace
