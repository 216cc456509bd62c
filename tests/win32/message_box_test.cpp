// The message boxes over the Windows API, run under Wine: what every backend's boxes show
// (tests/support/prompt_expectations.h), and how the system's controls show it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/io_error.h"
#include "platform/win32/win32_prompts.h"
#include "platform/windows/wide.h"
#include "results/app/win32_desktop.h"
#include "testing/messages.h"
#include "testing/registration.h"
#include "tests/support/prompt_expectations.h"
#include "tests/support/row_name.h"
#include "tests/win32/dialog_answerer.h"
#include "tests/win32/dialog_controls.h"
#include "tests/win32/drawn_text.h"

namespace {

using platform::widen;
using testsupport::ApplicationTitle;
using testsupport::MessageBoxExpectation;
using testsupport::MessageText;
using namespace testsupport::win32;

// The system's icons by number: IDI_INFORMATION and its kin stand for narrow texts unless
// UNICODE is defined.
HICON systemIcon(platform::MessageIcon icon) {
    // LoadIconW with no module returns the system's shared icon, so its handle can be compared
    // directly with the handle the box's icon control holds. A value outside the three cases gives
    // nullptr.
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

// Returns the icon of the first static control styled SS_ICON, read with STM_GETICON. A box
// without such a control gives nullptr.
HICON shownIcon(HWND dialog) {
    for (const HWND control : children(dialog, L"Static")) {
        if ((style(control) & SS_TYPEMASK) == SS_ICON) {
            return reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0));
        }
    }
    return nullptr;
}

// GetClientRect gives client coordinates with left and top at 0. MapWindowPoints, with a null
// target and a count of 2, reads the RECT as two POINTs and turns both corners into screen
// coordinates, so the result can be compared with GetWindowRect's.
RECT clientOnScreen(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

// Every test of every instantiated row builds its own Win32Prompts titled with ApplicationTitle.
class MessageBoxTest : public testing::TestWithParam<MessageBoxExpectation> {
  protected:
    platform::win32::Win32Prompts prompts{ApplicationTitle};
};

TEST_P(MessageBoxTest, ShowsTitleIconTextAndButtonsModallyInTheScreensCentre) {
    const MessageBoxExpectation& expected = GetParam();
    // Opened before the box, so the box's owner and the disabling of both windows can be checked.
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
        // A divisor of 2 puts half the spare height above the box, so it is centred vertically as
        // well as across.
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
        // Only the start is compared, because a box may add to the text; the error box, for one,
        // adds a full stop.
        EXPECT_EQ(windowText(messageText(box)).substr(0, typed.size()), typed);
        pressKey(box, VK_ESCAPE);
    }});
    GetParam().show(prompts, "<b>Иванов</b> &amp; <i>Пётр</i>");
}

TEST_P(MessageBoxTest, AppearsWithoutAnyWindowOfTheProgram) {
    DialogAnswerer answerer({[](HWND box) {
        // With no program window open the box has no owner, yet it is still placed in the screen's
        // centre.
        EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
        expectPlacedOnScreen(box, 2);
        pressKey(box, VK_RETURN);
    }});
    GetParam().show(prompts, MessageText);
}

// Each button clicked, Enter, Esc and the close box: the box closes with the button they take.
TEST_P(MessageBoxTest, AnswersWithTheButtonClickedOrTakenByEnterEscAndTheCloseBox) {
    const MessageBoxExpectation& expected = GetParam();
    // Enter must take the default button, and both Esc and the close box the escape button. The
    // loop below adds one more way per button, which clicks it by its text.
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
        // Each way gets its own answerer, set up before its box is shown.
        DialogAnswerer answerer({answer});
        // show must give true only when the button taken is "&Yes"; OK and "&No" must give false.
        EXPECT_EQ(expected.show(prompts, MessageText), button == "&Yes")
            << way << " answers " << button;
    }
}

// RowName() names each instance after its row, so a failure says which box it was.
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
    // Example: a work area 1366 pixels wide gives half = 683, so the text's client area may be at
    // most 685 pixels wide, with two pixels of slack.
    const int half = width(primaryWorkArea()) / 2;
    platform::win32::Win32Prompts prompts(ApplicationTitle);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        DialogAnswerer answerer({[&](HWND box) {
            const HWND text = messageText(box);
            RECT shown{};
            GetClientRect(text, &shown);
            TEXTMETRICW metrics{};
            // The label's own font is selected into its device context, so tmHeight is the height
            // of one line of its text. A client area taller than that means the text took more
            // than one line.
            const HDC context = GetDC(text);
            SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
            GetTextMetricsW(context, &metrics);
            ReleaseDC(text, context);
            EXPECT_EQ(height(shown) > metrics.tmHeight, row.wrapped) << height(shown);
            EXPECT_LE(width(shown), half + 2);
            // Both bottoms come from GetWindowRect in screen coordinates, so a label reaching
            // below the box would have part of its text cut off.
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
            // The label keeps the text unchanged, so any breaks must be made while drawing, not
            // inserted into the text.
            EXPECT_EQ(windowText(label), widen(text));
            RECT shown{};
            GetClientRect(label, &shown);
            EXPECT_LE(width(shown), half + 2);
            expectWholeTextDrawn(label);
            const RECT place = windowRect(label);
            const RECT client = clientOnScreen(box);
            // Both rectangles are in screen coordinates: the label's comes from GetWindowRect and
            // the box's client area from clientOnScreen.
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

// ege-results.exe on a computer whose browser does not open the page.
class WithoutBrowser : public results::Win32Desktop {
    // openPage answers false for every page.
    bool openPage(const std::string&) override { return false; }
};

// A folder of its own under the temporary folder, removed with what the programs wrote into it.
class ScratchFolder {
  public:
    // GetTempPathW gives a path ending in a backslash, so the name is appended to it directly. The
    // tick count keeps separate runs from sharing one folder.
    ScratchFolder() {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        path_ = std::wstring(temp) + L"Отчёты 10Б " + std::to_wstring(GetTickCount64());
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    // Deletes only the two report files named here and then the folder. RemoveDirectoryW removes
    // only an empty folder, so anything else written there leaves the folder in place.
    ~ScratchFolder() {
        for (const wchar_t* written : {L"\\Итоги класса.csv", L"\\Итоги класса.html"}) {
            DeleteFileW((path_ + written).c_str());
        }
        RemoveDirectoryW(path_.c_str());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Narrowed for the programs, which take paths as std::string.
    std::string path() const { return platform::narrow(path_); }

  private:
    std::wstring path_;
};

// Every message box of the two programs, with its own text: the whole text shows, whatever fonts
// the system has (the runs of these tests stand for a Windows with its own fonts and for one
// without them, whose boxes substitute another font).
TEST(ProgramBoxes, ShowTheirWholeText) {
    // Made first, so the folder outlives every box shown below and is removed last.
    const ScratchFolder folder;
    platform::win32::Win32Prompts prompts(ApplicationTitle);
    results::Win32Desktop desktop;
    // Used only by the row with no browser, so that row's box comes from the page failing to open.
    WithoutBrowser withoutBrowser;
    const exam::RunState student{"Константинопольская", "Александра", "Вячеславовна", "11Б"};
    const struct {
        const char* name;
        std::function<void()> show;
    } boxes[] = {
        {"registration", [&] { prompts.askYesNo(exam::confirmationText(student)); }},
        {"registration-without-entries", [&] { prompts.askYesNo(exam::confirmationText({})); }},
        {"choose-test", [&] { prompts.warn(exam::ChooseTestText); }},
        {"restart", [&] { prompts.askYesNo(exam::restartText(1, 1)); }},
        {"restart-another-test", [&] { prompts.askYesNo(exam::restartText(2, 3)); }},
        {"instructions", [&] { prompts.inform(exam::instructionsText()); }},
        {"about", [&] { prompts.inform(exam::aboutText()); }},
        {"failed-save",
         [&] { prompts.showError(platform::ioErrorText(platform::error_number::AccessDenied)); }},
        {"results-two-folders",
         [&] {
             results::runOnDesktop(desktop, {"10А", "10Б"});
         }},
        {"results-no-folder",
         [&] { results::runOnDesktop(desktop, {"C:\\Отчёты учеников 10Б, 2 полугодие"}); }},
        {"results-no-browser", [&] { results::runOnDesktop(withoutBrowser, {folder.path()}); }},
    };
    // Each box is answered by Enter after its whole text is checked and a shot of it is saved as
    // "box-" plus the row's name.
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.name);
        DialogAnswerer answerer({[&](HWND shown) {
            expectWholeTextDrawn(messageText(shown));
            saveShot(shown, std::string("box-") + box.name);
            pressKey(shown, VK_RETURN);
        }});
        box.show();
    }
}

// The font a box's text is drawn in: Wine's own Tahoma where the run has Wine's fonts
// (EGE_WINE_FONTS=with), another where it has not (without), so that each run stands for what
// it says.
TEST(ProgramBoxes, AreDrawnInTheFontsOfTheRun) {
    // Without the variable a run says nothing about its fonts, so there is nothing to compare and
    // the test is skipped.
    const char* fonts = std::getenv("EGE_WINE_FONTS");
    if (fonts == nullptr) {
        GTEST_SKIP() << "EGE_WINE_FONTS names no fonts";
    }
    platform::win32::Win32Prompts prompts(ApplicationTitle);
    DialogAnswerer answerer({[&](HWND box) {
        const HWND label = messageText(box);
        const HDC context = GetDC(label);
        // The label's font is selected so that GetTextFaceW reports the face the label actually
        // draws in.
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(context, LF_FACESIZE, face);
        ReleaseDC(label, context);
        // Tahoma is expected exactly when EGE_WINE_FONTS is "with"; any other value, such as
        // "without", expects a different face.
        EXPECT_EQ(std::wstring(face) == L"Tahoma", std::string(fonts) == "with") << face;
        pressKey(box, VK_RETURN);
    }});
    prompts.inform(MessageText);
}

}  // namespace
