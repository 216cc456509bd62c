// The window of an enlarged question over the Windows API, run under Wine: its size on the
// screen, and how it closes.
#include <gtest/gtest.h>
#include <windows.h>

#include <utility>
#include <vector>

#include "data/bank.h"
#include "platform/win32/image_view.h"
#include "platform/win32/win32_prompts.h"
#include "platform/win32/win32_toolkit.h"
#include "tests/win32/dialog_answerer.h"
#include "tests/win32/dialog_controls.h"

namespace {

using namespace testsupport::win32;

class EnlargedViewTest : public testing::Test {
  protected:
    // The answerer is a local of this call, so it exists exactly while showEnlarged runs and holds
    // only the one answer given here.
    void show(DialogAnswer answer) {
        DialogAnswerer answerer({std::move(answer)});
        prompts.showEnlarged(question9);
    }

    // Members are built in declaration order, so the toolkit exists before the prompts and the
    // pictures that use it.
    platform::win32::Win32Toolkit toolkit;  // the window classes of the program
    platform::win32::Win32Prompts prompts{"ege-physics"};
    // The picture list puts the question's bitmap first and the figure's second; the tests rely on
    // that order when they take views[0] as the question and views[1] as the figure.
    const platform::EnlargedPictures question9{
        "Вопрос 9",
        "9. …",
        {bank::questionBitmap(bank::firstTest(), 9), bank::figureBitmap(bank::firstTest(), 9)}};
};

// A key pressed with Ctrl held, in the key state that the dialog's thread reads.
void pressWithControl(HWND dialog, WPARAM key) {
    const DWORD self = GetCurrentThreadId();
    const DWORD ui = GetWindowThreadProcessId(dialog, nullptr);
    // Attaching this thread's input to the dialog's thread makes both share one keyboard state, so
    // the Ctrl set below is what the dialog's thread reads.
    AttachThreadInput(self, ui, TRUE);
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_CONTROL] = 0x80;
    SetKeyboardState(state);
    // SendMessageW waits for the handler, so the key is handled while Ctrl still reads as down;
    // the lParam of 1 is a repeat count of one.
    SendMessageW(focusOf(dialog), WM_KEYDOWN, key, 1);
    // Ctrl is cleared again before the threads are detached, so later rows do not see it held.
    state[VK_CONTROL] = 0;
    SetKeyboardState(state);
    AttachThreadInput(self, ui, FALSE);
}

void clickOn(HWND window) {
    // Both messages are posted at client point (10, 10) and are handled in the dialog's own thread
    // after this returns.
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
}

TEST_F(EnlargedViewTest, ShowsTheQuestionOverItsFigureAsLargeAsTheWorkAreaAllows) {
    show([](HWND dialog) {
        EXPECT_EQ(windowText(dialog), L"Вопрос 9");
        const std::vector<HWND> views = children(dialog, platform::win32::ImageViewClass);
        ASSERT_EQ(views.size(), 2u);
        EXPECT_EQ(windowText(views[0]), L"9. …") << "the text a screen reader reads";
        const RECT question = windowRect(views[0]);
        const RECT figure = windowRect(views[1]);
        const RECT area = primaryWorkArea();
        EXPECT_LT(question.bottom, figure.top) << "the figure under the question";
        // Integer arithmetic: a work area 1920 wide asks for a figure wider than 1728.
        EXPECT_GT(width(figure), width(area) * 9 / 10) << "as wide as the screen allows";
        const RECT frame = windowRect(dialog);
        EXPECT_TRUE(frame.top >= area.top && frame.bottom <= area.bottom) << "on the screen";
        expectPlacedOnScreen(dialog, 2);
        // Escape closes the window, which lets showEnlarged return.
        pressKey(dialog, VK_ESCAPE);
    });
}

TEST_F(EnlargedViewTest, ClosesOnEscCtrlMinusOrAClickButNotOnTheOpeningDoubleClicksSecond) {
    const std::vector<std::pair<const char*, DialogAnswer>> ways = {
        {"Esc", [](HWND dialog) { pressKey(dialog, VK_ESCAPE); }},
        {"Ctrl + minus", [](HWND dialog) { pressWithControl(dialog, VK_OEM_MINUS); }},
        {"Ctrl + keypad minus", [](HWND dialog) { pressWithControl(dialog, VK_SUBTRACT); }},
        {"a click on the picture",
         [](HWND dialog) {
             const HWND picture = children(dialog, platform::win32::ImageViewClass).front();
             clickOn(picture);
             // The first click comes within the double-click time of opening and must leave the
             // window open; waiting the system's double-click time keeps the next click from
             // pairing with it, and that click closes the window.
             Sleep(100);
             EXPECT_TRUE(IsWindowVisible(dialog)) << "a double-click's second click closes nothing";
             Sleep(GetDoubleClickTime());
             clickOn(picture);
         }},
    };
    // Each way opens a window of its own; SCOPED_TRACE names the way in any failure.
    for (const auto& [way, answer] : ways) {
        SCOPED_TRACE(way);
        show(answer);
    }
}

}  // namespace
