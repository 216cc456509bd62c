/*
 * Exercises platform::win32::Win32Prompts over the Windows API: its four message boxes, its input
 * box and its save dialog. Each test sets up a DialogAnswerer with a callback before calling the
 * prompt. The callback gets the dialog's window, inspects controls found by class through
 * children, and closes it the way the case asks; the test then checks what the prompt returned.
 * TwoProgramWindows first opens two plain windows, so tests can check the dialog's owner and that
 * both windows are disabled while it is open and enabled again afterwards. The save-dialog
 * fixture's SaveDialog design_ carries the last chosen name and file type from one call to the
 * next.
 */
#include "platform/win32/win32_prompts.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h:
#include <commdlg.h>
#include <dlgs.h>
#include <shlobj.h>

#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/windows/wide.h"
#include "tests/win32/dialog_answerer.h"

namespace {

using platform::narrow;
using platform::widen;
using testsupport::win32::clickButton;
using testsupport::win32::closeFrame;
using testsupport::win32::DialogAnswer;
using testsupport::win32::DialogAnswerer;
using testsupport::win32::editKey;
using testsupport::win32::findButton;
using testsupport::win32::pressKey;
using testsupport::win32::typeText;
using testsupport::win32::windowText;

// Lists every window below dialog, children's children included, whose class name equals
// className, in EnumChildWindows' order. The callback is a capture-less lambda, so it converts to
// the plain function pointer the API takes. The search's state travels through the LPARAM as a
// pointer to Search, and returning TRUE keeps the enumeration going to the last child.
std::vector<HWND> children(HWND dialog, const std::wstring& className) {
    std::vector<HWND> found;
    struct Search {
        const std::wstring& className;
        std::vector<HWND>& found;
    } search{className, found};
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            if (testsupport::win32::className(child) == s.className) {
                s.found.push_back(child);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return found;
}

// Sorting makes the comparison independent of where the box places its buttons; "&No" sorts before
// "&Yes" and "Cancel" before "OK", which is the order the rows list them in.
std::vector<std::wstring> sortedButtonTexts(HWND dialog) {
    std::vector<std::wstring> texts;
    for (const HWND button : children(dialog, L"Button")) {
        texts.push_back(windowText(button));
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

// When the dialog has a default push button, DM_GETDEFID returns DC_HASDEFID in the high word and
// that button's id in the low word. GetDlgItem then turns the id back into the button.
std::wstring defaultButtonText(HWND dialog) {
    const auto result = static_cast<DWORD>(SendMessageW(dialog, DM_GETDEFID, 0, 0));
    EXPECT_EQ(HIWORD(result), DC_HASDEFID);
    return windowText(GetDlgItem(dialog, LOWORD(result)));
}

LONG_PTR style(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE);
}

// The message's text control: the static control that is not the icon.
HWND messageText(HWND dialog) {
    for (const HWND control : children(dialog, L"Static")) {
        if ((style(control) & SS_TYPEMASK) != SS_ICON) {
            return control;
        }
    }
    // A box holding only an icon, or no static control at all, fails the test and gives nullptr.
    ADD_FAILURE() << "no text in the box";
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

// Which control has the keyboard focus while the dialog is active; with another program's window
// active (tests run side by side) no control of the dialog has it.
void expectFocusWhileActive(HWND dialog, HWND control) {
    if (testsupport::win32::isActive(dialog)) {
        EXPECT_EQ(testsupport::win32::focusOf(dialog), control);
    }
}

// SPI_GETWORKAREA gives the primary monitor's work area in screen coordinates, which is the screen
// less the taskbar.
RECT primaryWorkArea() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

int width(const RECT& r) {
    return r.right - r.left;
}

int height(const RECT& r) {
    return r.bottom - r.top;
}

RECT windowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

// Centred horizontally with 1/divisor of the spare height above.
void expectPlacedOnScreen(HWND dialog, int divisor) {
    const RECT screen = primaryWorkArea();
    const RECT frame = windowRect(dialog);
    // Example: with a work area of 0–1024 by 0–768 and a 400 × 200 box, left must be 312. With
    // divisor 2, top must be 284; with divisor 3 it is 568 / 3 = 189 by integer division. The
    // tolerance of one pixel absorbs such fractions.
    EXPECT_NEAR(frame.left, screen.left + (width(screen) - width(frame)) / 2, 1);
    EXPECT_NEAR(frame.top, screen.top + (height(screen) - height(frame)) / divisor, 1);
}

// A window of the program, as the test window and the details window are: visible in a corner.
class ProgramWindow {
  public:
    // Creates a visible top-level STATIC window of 200 × 100 at (x, 0) and makes it the foreground
    // and active window, so the window made last is the active one.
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

// The test window active, the details window open beside it: a dialog blocks both and belongs
// to the active one.
class TwoProgramWindows {
  public:
    // A modal dialog must be owned by the active window, and both program windows must be disabled
    // while it is open.
    void expectBlockedBy(HWND dialog) const {
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), active_.get());
        EXPECT_FALSE(IsWindowEnabled(active_.get()));
        EXPECT_FALSE(IsWindowEnabled(other_.get()));
    }
    // Once the dialog has closed, both windows must be enabled again and activation must have
    // returned to active_.
    void expectEnabled() const {
        EXPECT_TRUE(IsWindowEnabled(active_.get()));
        EXPECT_TRUE(IsWindowEnabled(other_.get()));
        EXPECT_EQ(GetActiveWindow(), active_.get()) << "the window that was active is again";
    }

  private:
    // Members are made in declaration order, so other_ comes first and active_, made last, ends up
    // as the active window. Swapping the two lines would make other_ the active one.
    ProgramWindow other_{300};
    ProgramWindow active_{0};
};

// ---- Message boxes --------------------------------------------------------------------------

using Show = std::function<void(platform::Prompts&, const std::string&)>;

// One kind of message box: how to show it and what the box must then show.
struct BoxRow {
    const char* name;
    Show show;
    std::wstring title;
    int icon;                // the system icon's number
    std::wstring shownText;  // for the text "Выберите тест для решения"
    std::vector<std::wstring> buttons;
    std::wstring defaultButton;
};

// googletest prints a parameter with a PrintTo found for its type, so failures name the row
// instead of dumping its bytes.
void PrintTo(const BoxRow& row, std::ostream* out) {
    *out << row.name;
}

// The yes/no box uses the information title and icon. The error box is titled with the prompts'
// own title and ends the text with a full stop.
const BoxRow boxRows[] = {
    {"Inform",
     [](platform::Prompts& p, const std::string& text) { p.inform(text); },
     L"Information",
     32516,
     L"Выберите тест для решения",
     {L"OK"},
     L"OK"},
    {"Warn",
     [](platform::Prompts& p, const std::string& text) { p.warn(text); },
     L"Warning",
     32515,
     L"Выберите тест для решения",
     {L"OK"},
     L"OK"},
    {"AskYesNo",
     [](platform::Prompts& p, const std::string& text) { p.askYesNo(text); },
     L"Information",
     32516,
     L"Выберите тест для решения",
     {L"&No", L"&Yes"},
     L"&Yes"},
    {"ShowErrorTitledByTheProgramWithAFullStop",
     [](platform::Prompts& p, const std::string& text) { p.showError(text); },
     L"Ege-physics",
     32513,
     L"Выберите тест для решения.",
     {L"OK"},
     L"OK"},
};

class MessageBoxTest : public testing::TestWithParam<BoxRow> {
  protected:
    // The same title the error box's row expects to see.
    platform::win32::Win32Prompts prompts{"Ege-physics"};
};

TEST_P(MessageBoxTest, ShowsTitleIconTextAndButtonsModallyInTheScreensCentre) {
    const BoxRow& row = GetParam();
    const TwoProgramWindows windows;
    DialogAnswerer answerer({[&](HWND box) {
        EXPECT_EQ(windowText(box), row.title);
        // LoadIconW with no module returns the shared system icon, the same handle the box's icon
        // control holds.
        EXPECT_EQ(shownIcon(box), LoadIconW(nullptr, MAKEINTRESOURCEW(row.icon)));
        EXPECT_EQ(windowText(messageText(box)), row.shownText);
        EXPECT_EQ(sortedButtonTexts(box), row.buttons);
        EXPECT_EQ(defaultButtonText(box), row.defaultButton);
        expectFocusWhileActive(box, findButton(box, row.defaultButton));
        windows.expectBlockedBy(box);
        expectPlacedOnScreen(box, 2);
        clickButton(box, row.defaultButton);
    }});
    // The answerer is set up first because show does not return until the box has been closed.
    row.show(prompts, "Выберите тест для решения");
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
    GetParam().show(prompts, "Выберите тест для решения");
}

INSTANTIATE_TEST_SUITE_P(Boxes, MessageBoxTest, testing::ValuesIn(boxRows),
                         [](const auto& row) { return std::string(row.param.name); });

// The test passes when show returns for every way, that is, when each way closes the box.
TEST(MessageBoxAnswers, OkBoxesCloseOnEnterEscAndTheirFrame) {
    const std::pair<const char*, DialogAnswer> ways[] = {
        {"Enter", [](HWND box) { pressKey(box, VK_RETURN); }},
        {"Esc", [](HWND box) { pressKey(box, VK_ESCAPE); }},
        {"frame", [](HWND box) { closeFrame(box); }},
    };
    platform::win32::Win32Prompts prompts("Ege-physics");
    for (const BoxRow& box : boxRows) {
        // The yes/no box has two buttons and is skipped here; its answers are checked by the next
        // test.
        if (box.buttons.size() != 1) {
            continue;
        }
        for (const auto& [way, answer] : ways) {
            SCOPED_TRACE(std::string(box.name) + " closed by " + way);
            DialogAnswerer answerer({answer});
            box.show(prompts, "Выберите тест для решения");
        }
    }
}

TEST(MessageBoxAnswers, AskYesNoIsYesOnlyOnYesOrEnter) {
    const struct {
        const char* behaviour;
        DialogAnswer answer;
        bool yes;
    } rows[] = {
        {"clicking &Yes", [](HWND box) { clickButton(box, L"&Yes"); }, true},
        {"Enter takes the default &Yes", [](HWND box) { pressKey(box, VK_RETURN); }, true},
        {"clicking &No", [](HWND box) { clickButton(box, L"&No"); }, false},
        {"Esc takes &No", [](HWND box) { pressKey(box, VK_ESCAPE); }, false},
        {"closing the frame is &No", [](HWND box) { closeFrame(box); }, false},
    };
    platform::win32::Win32Prompts prompts("Ege-physics");
    for (const auto& row : rows) {
        DialogAnswerer answerer({row.answer});
        // Only "&Yes", whether clicked or taken by Enter as the default, may give true.
        EXPECT_EQ(prompts.askYesNo("Начнем тестирование?"), row.yes) << row.behaviour;
    }
}

TEST(MessageBoxText, WrapsAtHalfTheScreensWidth) {
    const struct {
        const char* behaviour;
        std::string text;
        bool wrapped;
    } rows[] = {
        {"a short text stays on one line", "Следуйте Следуйте Следуйте", false},
        {"a long text wraps at half the screen",
         [] {
             // "Следуйте " is 9 characters, so 60 repetitions make 540 characters with spaces to
             // wrap at.
             std::string text;
             for (int i = 0; i < 60; ++i) {
                 text += "Следуйте ";
             }
             return text;
         }(),
         true},
        {"a word longer than half the screen is broken", std::string(400, 'x'), true},
    };
    // Half the primary work area's width; the text's client area may exceed it by two pixels at
    // most.
    const int half = width(primaryWorkArea()) / 2;
    platform::win32::Win32Prompts prompts("Ege-physics");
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
            // The label's font gives tmHeight, the height of one line; any greater client height
            // means the text wrapped.
            EXPECT_EQ(height(shown) > metrics.tmHeight, row.wrapped) << height(shown);
            EXPECT_LE(width(shown), half + 2);
            EXPECT_LE(windowRect(text).bottom, windowRect(box).bottom) << "the whole text shows";
            pressKey(box, VK_RETURN);
        }});
        prompts.inform(row.text);
    }
}

// ---- Input box ------------------------------------------------------------------------------

HWND inputField(HWND dialog) {
    // Expects the input box to hold exactly one edit control and returns it, or nullptr when there
    // is none.
    const std::vector<HWND> fields = children(dialog, L"Edit");
    EXPECT_EQ(fields.size(), 1u);
    return fields.empty() ? nullptr : fields.front();
}

TEST(InputBox, ShowsCaptionPromptAndTheDefaultSelectedInAFieldOf255) {
    const TwoProgramWindows windows;
    platform::win32::Win32Prompts prompts("Ege-physics");
    DialogAnswerer answerer({[&](HWND box) {
        EXPECT_EQ(windowText(box), L"Регистрация: 1 шаг из 4");
        EXPECT_EQ(windowText(messageText(box)), L"Введите Фамилию");
        const HWND field = inputField(box);
        // EM_GETLIMITTEXT returns the field's own character limit.
        EXPECT_EQ(SendMessageW(field, EM_GETLIMITTEXT, 0, 0), 255);
        EXPECT_EQ(windowText(field), L"Иванов");
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        // 6 is the default's length in UTF-16 units, so the whole default is selected.
        EXPECT_EQ(end, 6u) << "the default is selected";
        expectFocusWhileActive(box, field);
        EXPECT_EQ(sortedButtonTexts(box), (std::vector<std::wstring>{L"Cancel", L"OK"}));
        EXPECT_EQ(defaultButtonText(box), L"OK");
        windows.expectBlockedBy(box);
        expectPlacedOnScreen(box, 2);
        clickButton(box, L"OK");
    }});
    // OK pressed with the default untouched returns the default.
    EXPECT_EQ(prompts.inputText("Регистрация: 1 шаг из 4", "Введите Фамилию", "Иванов"), "Иванов");
    windows.expectEnabled();
}

TEST(InputBox, ReturnsTheTextOnOkAndTheDefaultOtherwise) {
    const DialogAnswer ok = [](HWND box) { clickButton(box, L"OK"); };
    const DialogAnswer enter = [](HWND box) { pressKey(box, VK_RETURN); };
    const DialogAnswer cancel = [](HWND box) { clickButton(box, L"Cancel"); };
    const DialogAnswer esc = [](HWND box) { pressKey(box, VK_ESCAPE); };
    // Delete clears the selected default, so the field is empty when OK is clicked.
    const DialogAnswer erase = [](HWND box) {
        editKey(inputField(box), VK_DELETE);
        clickButton(box, L"OK");
    };
    // Cancel, Esc and closing discard what was typed and give back the default. 300 typed
    // characters stop at the field's limit of 255.
    const struct {
        const char* behaviour;
        std::wstring typed;  // typed over the selected default "Сидоров"
        DialogAnswer close;
        std::string result;
    } rows[] = {
        {"OK keeps an untouched default", L"", ok, "Сидоров"},
        {"typing replaces the selected default", L"Ким", ok, "Ким"},
        {"Enter is OK", L"Ким", enter, "Ким"},
        {"spaces are kept as typed", L" Ли  ", ok, " Ли  "},
        {"an emptied field gives an empty text", L"", erase, ""},
        {"Cancel returns the default", L"Ким", cancel, "Сидоров"},
        {"Esc returns the default", L"Ким", esc, "Сидоров"},
        {"closing returns the default", L"Ким", closeFrame, "Сидоров"},
        {"at most 255 characters are taken", std::wstring(300, L'я'), ok,
         narrow(std::wstring(255, L'я'))},
    };
    platform::win32::Win32Prompts prompts("Ege-physics");
    for (const auto& row : rows) {
        // Each row is answered by its own answerer, which types over the selection and then closes
        // the box the row's way.
        DialogAnswerer answerer({[&](HWND box) {
            typeText(inputField(box), row.typed);
            row.close(box);
        }});
        EXPECT_EQ(prompts.inputText("Регистрация: 2 шаг из 4", "Введите Имя", "Сидоров"),
                  row.result)
            << row.behaviour;
    }
}

TEST(InputBox, ALongDefaultIsCutTo255Characters) {
    platform::win32::Win32Prompts prompts("Ege-physics");
    DialogAnswerer answerer({[](HWND box) { clickButton(box, L"OK"); }});
    // The field keeps 255 characters, so OK returns the 300-character default cut to 255.
    EXPECT_EQ(prompts.inputText("Регистрация: 2 шаг из 4", "Введите Имя", std::string(300, 'a')),
              std::string(255, 'a'));
}

// Sets the clipboard to the text and its terminating null as CF_UNICODETEXT. Once SetClipboardData
// succeeds, the system owns the memory, so it is not freed here.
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

TEST(InputBox, PastedTextKeepsOnlyItsFirstLine) {
    const struct {
        const char* behaviour;
        std::wstring clipboard;
        // The rows show that the paste keeps only what comes before the first break of any kind:
        // LF, CR or a paragraph separator.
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
    platform::win32::Win32Prompts prompts("Ege-physics");
    for (const auto& row : rows) {
        // Set before the box opens, so the Ctrl+V below pastes this row's text.
        setClipboard(row.clipboard);
        DialogAnswerer answerer({[](HWND box) {
            const HWND field = inputField(box);
            typeText(field, L"XY");
            // The caret goes back between X and Y, so the paste lands there.
            editKey(field, VK_LEFT);
            typeText(field, L"\x16");  // Ctrl+V
            clickButton(box, L"OK");
        }});
        EXPECT_EQ(prompts.inputText("Регистрация: 3 шаг из 4", "Введите Отчество", ""), row.result)
            << row.behaviour;
    }
}

// ---- Save dialog ----------------------------------------------------------------------------

constexpr int NameField = 0x47c;  // cmb13, the file name's combo box with its edit
constexpr int FileTypes = 0x470;  // cmb1

// The student's documents folder, asked for the older way.
std::wstring documentsFolder() {
    // SHGetFolderPathW with CSIDL_PERSONAL writes the current documents folder into path and
    // returns S_OK. The buffer becomes a std::wstring up to its first null.
    wchar_t path[MAX_PATH] = {};
    EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path), S_OK);
    return path;
}

// Sends a CDM_ message with a buffer of MAX_PATH * 2 wide characters, passing its size in wParam.
// The dialog writes null-terminated text, and resizing to wcslen drops the unused nulls after it.
std::wstring dialogText(HWND dialog, UINT message) {
    std::wstring text(MAX_PATH * 2, L'\0');
    SendMessageW(dialog, message, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::wcslen(text.c_str()));
    return text;
}

std::wstring shownFolder(HWND dialog) {
    return dialogText(dialog, CDM_GETFOLDERPATH);
}

std::wstring shownName(HWND dialog) {
    return dialogText(dialog, CDM_GETSPEC);
}

// children also returns descendants, so the edit inside the name's combo box is found among them
// by its control id.
HWND nameEdit(HWND dialog) {
    for (const HWND edit : children(dialog, L"Edit")) {
        if (GetDlgCtrlID(edit) == NameField) {
            return edit;
        }
    }
    ADD_FAILURE() << "no file name field";
    return nullptr;
}

std::vector<std::wstring> fileTypes(HWND dialog) {
    std::vector<std::wstring> types;
    const auto count = SendDlgItemMessageW(dialog, FileTypes, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // Each string is sized to CB_GETLBTEXTLEN, which leaves out the terminator; the
        // terminating null the control writes lands on the string's own final null.
        std::wstring text(
            static_cast<std::size_t>(SendDlgItemMessageW(dialog, FileTypes, CB_GETLBTEXTLEN, i, 0)),
            L'\0');
        SendDlgItemMessageW(dialog, FileTypes, CB_GETLBTEXT, i,
                            reinterpret_cast<LPARAM>(text.data()));
        types.push_back(text);
    }
    return types;
}

// CB_GETCURSEL counts from 0, while SaveDialog::filterIndex counts from 1, so choosing item 1
// gives filterIndex 2.
LRESULT chosenFileType(HWND dialog) {
    return SendDlgItemMessageW(dialog, FileTypes, CB_GETCURSEL, 0, 0);
}

void chooseFileType(HWND dialog, int index) {
    const HWND types = GetDlgItem(dialog, FileTypes);
    // CB_SETCURSEL changes the selection without telling the dialog. So the dialog is sent both
    // WM_COMMAND notifications itself, with the combo's id and window, as a choice in the list
    // would send them.
    SendMessageW(types, CB_SETCURSEL, index, 0);
    // The notifications of a choice made in the list, in their order.
    for (const int notification : {CBN_SELCHANGE, CBN_SELENDOK}) {
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(FileTypes, notification),
                     reinterpret_cast<LPARAM>(types));
    }
}

// Fills the name field, as pasting does, and presses "&Save". (Typed key by key into Wine's
// field, a path lost its start while another program held the screen's focus.)
DialogAnswer saveAs(const std::wstring& name) {
    return [name](HWND dialog) {
        // SetWindowTextW puts the whole name into the field in a single step.
        SetWindowTextW(nameEdit(dialog), name.c_str());
        clickButton(dialog, L"&Save");
    };
}

void cancel(HWND dialog) {
    clickButton(dialog, L"Cancel");
}

// Folders are compared after trailing backslashes are removed, except where only three characters
// would remain, such as "C:\", and without regard to case. So "C:\Temp\x\" equals "c:\temp\x".
bool sameFolder(const std::wstring& a, const std::wstring& b) {
    const auto trimmed = [](std::wstring path) {
        while (path.size() > 3 && path.back() == L'\\') {
            path.pop_back();
        }
        return path;
    };
    return CompareStringOrdinal(trimmed(a).c_str(), -1, trimmed(b).c_str(), -1, TRUE) == CSTR_EQUAL;
}

// A folder of the test's own for names with a folder, removed afterwards.
class SaveDialogTest : public testing::Test {
  protected:
    // GetTempPathW gives a path ending in a backslash, and the tick count keeps separate runs
    // apart.
    SaveDialogTest() {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        folder_ = std::wstring(temp) + L"ege-save-dialog-" + std::to_wstring(GetTickCount64());
        CreateDirectoryW(folder_.c_str(), nullptr);
    }
    // With an error_code, remove_all reports a failure there instead of throwing from the
    // destructor, and it removes whatever the tests wrote into the folder.
    ~SaveDialogTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // inFolder(L"") gives the folder with a trailing backslash, which sameFolder trims away.
    std::wstring inFolder(const std::wstring& name) const { return folder_ + L"\\" + name; }

    const std::wstring documents_ = documentsFolder();
    // The title, file types and offered name. After a save, chooseSaveFile writes the chosen path
    // into fileName and the 1-based file type into filterIndex; after a cancel it leaves both as
    // they were.
    platform::SaveDialog design_{
        "Сохранить как...", {{"Текстовый документ", "*.doc"}, {"*.doc", ""}}, "Результат.doc"};
    platform::win32::Win32Prompts prompts_{"Ege-physics"};

  private:
    std::wstring folder_;
};

TEST_F(SaveDialogTest, OpensAsDesignedInTheDocumentsFolder) {
    const TwoProgramWindows windows;
    DialogAnswerer answerer({[&](HWND box) {
        EXPECT_EQ(windowText(box), L"Сохранить как...");
        EXPECT_EQ(fileTypes(box), (std::vector<std::wstring>{L"Текстовый документ", L"*.doc"}));
        // The first type is selected, index 0, matching filterIndex 1.
        EXPECT_EQ(chosenFileType(box), 0);
        EXPECT_PRED2(sameFolder, shownFolder(box), documents_);
        EXPECT_EQ(shownName(box), L"Результат.doc");
        // chx1, from dlgs.h, is the id of the dialog's read-only check box.
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(box, chx1))) << "no read-only check box";
        EXPECT_NE(style(box) & WS_THICKFRAME, 0) << "resizable";
        windows.expectBlockedBy(box);
        // A divisor of 3 puts a third of the spare height above the save dialog, where the message
        // boxes have half.
        expectPlacedOnScreen(box, 3);
        cancel(box);
    }});
    EXPECT_EQ(prompts_.chooseSaveFile(design_), std::nullopt);
    EXPECT_EQ(design_.fileName, "Результат.doc") << "a cancelled dialog remembers nothing";
    EXPECT_EQ(design_.filterIndex, 1);
    windows.expectEnabled();
}

TEST_F(SaveDialogTest, ConfirmsTheNameExactlyAsTyped) {
    const std::wstring existing = inFolder(L"old.doc");
    // Written before the rows, so one row can choose an existing file; its contents are checked
    // again at the end.
    std::ofstream(std::filesystem::path(existing), std::ios::binary) << "old";
    const struct {
        const char* behaviour;
        std::wstring typed;
        std::wstring chosen;
    } rows[] = {
        {"a name without an extension stays without", L"Иванов Иван 11А",
         documents_ + L"\\Иванов Иван 11А"},
        {"a name with .doc keeps it", L"Иванов.doc", documents_ + L"\\Иванов.doc"},
        {"a full name picks its folder", inFolder(L"отчёт"), inFolder(L"отчёт")},
        {"an existing file is taken without a question", existing, existing},
        {"a folder that does not exist is taken as typed", inFolder(L"missing\\отчёт.doc"),
         inFolder(L"missing\\отчёт.doc")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        // Each row starts from a copy of design_, so a name saved by one row is never offered to
        // the next.
        platform::SaveDialog dialog = design_;
        DialogAnswerer answerer({saveAs(row.typed)});  // a question would be an unexpected dialog
        EXPECT_EQ(prompts_.chooseSaveFile(dialog), narrow(row.chosen));
        // The chosen path is both returned and stored in the copy's fileName; filterIndex stays 1
        // because no other type is chosen.
        EXPECT_EQ(dialog.fileName, narrow(row.chosen));
        EXPECT_EQ(dialog.filterIndex, 1);
    }
    std::ifstream in(std::filesystem::path(existing), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old")
        << "the dialog itself writes nothing";
}

TEST_F(SaveDialogTest, OffersTheLastNameAndFileTypeNextTime) {
    {
        DialogAnswerer answerer({[&](HWND box) {
            chooseFileType(box, 1);
            saveAs(inFolder(L"отчёт"))(box);
        }});
        // ASSERT, because the second half relies on this save having been stored in design_.
        ASSERT_EQ(prompts_.chooseSaveFile(design_), narrow(inFolder(L"отчёт")));
        EXPECT_EQ(design_.filterIndex, 2);
    }
    DialogAnswerer answerer({[&](HWND box) {
        // The next dialog opens in the saved file's folder, showing just its name and the type
        // chosen before, index 1.
        EXPECT_PRED2(sameFolder, shownFolder(box), inFolder(L""));
        EXPECT_EQ(shownName(box), L"отчёт");
        EXPECT_EQ(chosenFileType(box), 1);
        cancel(box);
    }});
    EXPECT_EQ(prompts_.chooseSaveFile(design_), std::nullopt);
    EXPECT_EQ(design_.fileName, narrow(inFolder(L"отчёт")));
    EXPECT_EQ(design_.filterIndex, 2);
}

TEST_F(SaveDialogTest, OffersALastNameWhoseFolderIsGoneInTheDocumentsFolder) {
    // The remembered folder does not exist, so the dialog falls back to the documents folder and
    // offers only the name part.
    design_.fileName = narrow(inFolder(L"gone\\отчёт.doc"));
    DialogAnswerer answerer({[&](HWND box) {
        EXPECT_PRED2(sameFolder, shownFolder(box), documents_);
        EXPECT_EQ(shownName(box), L"отчёт.doc");
        pressKey(box, VK_ESCAPE);
    }});
    EXPECT_EQ(prompts_.chooseSaveFile(design_), std::nullopt);
}

}  // namespace
