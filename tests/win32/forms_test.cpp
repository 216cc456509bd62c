// The windows over the Windows API, run under Wine: placement, frames, the menu, the task-bar
// entry, fonts and keys in fields, beyond the form contract that every backend keeps.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/win32/win32_control.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_toolkit.h"
#include "platform/windows/wide.h"
#include "tests/support/scripted_prompts.h"

namespace {

using platform::ControlDesign;
using platform::ControlKind;
using platform::FormDesign;
using platform::win32::Win32Control;
using platform::win32::Win32Form;
using platform::win32::Win32Toolkit;

// Shared by the label, the frame and all eight radio buttons of the design below.
constexpr platform::Font Bold13{13, true};

// A test window in small: the menu, a result field, a frame, two sets of options, two buttons.
FormDesign testWindowDesign() {
    using enum ControlKind;
    // The last two numbers are the client size: the first test expects a client rectangle of
    // exactly 857 × 486.
    FormDesign design{"Form1", "Подготовка к ЕГЭ по физике. Часть А.", 857, 486};
    // Each item has an id, a caption and, optionally, a visible flag and its parent's id. N2
    // starts hidden, so the bar first shows two captions. N3 to N5 hang under N2, and N9 hangs
    // under N8.
    design.menu = {
        {"N1", "Регистрация"},
        {"N2", "Выбор теста", false},
        {"N3", "Тест 1", true, "N2"},
        {"N4", "Тест 2", true, "N2"},
        {"N5", "Тест 3", true, "N2"},
        {"N8", "Информация"},
        {"N9", "Инструкция", true, "N8"},
    };
    design.controls = {
        {"Label1", Label, {32, 48, 36, 16}, "Тест", Bold13},
        {"Button2", Button, {712, 16, 121, 33}, "Тест окончен"},
        {"Edit2", Edit, {128, 80, 57, 21}, ""},
        {"Panel1", Panel, {16, 8, 681, 329}, ""},
        {"RadioGroup1", Frame, {88, 360, 241, 73}, "Выберите ответ", Bold13},
    };
    // Index 2 is Edit2 only because of the order of the list above. Reordering the controls would
    // put this flag on another control.
    design.controls[2].readOnly = true;  // Edit2, the result field
    // All eight buttons share y = 392. The x value and the caption repeat every four buttons, so
    // number 6 gets (6 − 1) % 4 = 1, which gives x = 160 and caption "2". The last field leaves
    // only numbers 1 to 4 visible, so the two sets overlap in place.
    for (int number = 1; number <= 8; ++number) {
        design.controls.push_back({"RadioButton" + std::to_string(number),
                                   RadioButton,
                                   {104 + 56 * ((number - 1) % 4), 392, 49, 17},
                                   std::to_string((number - 1) % 4 + 1),
                                   Bold13,
                                   number <= 4});
    }
    design.controls.push_back({"Button3", Button, {712, 64, 121, 33}, "Выход"});
    design.controls.push_back({"Edit4", Edit, {712, 120, 57, 21}, ""});  // clear of the panel
    // Label1 and Edit4 are left out of the order. The tests focus Edit4 directly with SetFocus.
    design.tabOrder = {"Button2", "Edit2", "Panel1", "RadioGroup1"};
    for (int number = 1; number <= 8; ++number) {
        design.tabOrder.push_back("RadioButton" + std::to_string(number));
    }
    design.tabOrder.push_back("Button3");
    return design;
}

class Win32FormsTest : public testing::Test {
  protected:
    // The prompts are set before the form is made. Members are declared prompts, toolkit, main, so
    // main is destroyed first and prompts outlives the toolkit that refers to it.
    Win32FormsTest() {
        toolkit.setPrompts(prompts);
        main = toolkit.createForm(testWindowDesign());
    }
    // Any messages a test left posted are dispatched while the form and toolkit still exist.
    ~Win32FormsTest() override { pump(); }

    // The reference dynamic_cast throws std::bad_cast if the form is not a Win32Form.
    static HWND windowOf(platform::Form& form) { return dynamic_cast<Win32Form&>(form).window(); }
    HWND window() const { return windowOf(*main); }
    platform::Control& control(const char* name) const { return main->control(name); }
    HWND handle(const char* name) const {
        return dynamic_cast<Win32Control&>(control(name)).window();
    }

    // Runs the messages waiting, through the event loop's own routing of each one.
    static void pump() {
        MSG message;
        // PM_REMOVE drains the queue without blocking. WM_QUIT is taken off the queue but not
        // dispatched, since it belongs to no window.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message != WM_QUIT) {
                Win32Toolkit::dispatch(message);
            }
        }
    }
    static void pressKey(HWND target, WPARAM key) {
        // Bits 16 to 23 of the key message's lParam carry the scan code, and the low word carries
        // a repeat count of 1. On key-up, bits 30 and 31 are also set for the previous state and
        // the transition, which gives 0xC0000001.
        const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), 0)) << 16;
        // The messages are posted, not sent, so pump routes them through Win32Toolkit::dispatch as
        // it routes real keyboard input.
        PostMessageW(target, WM_KEYDOWN, key, scan | 1);
        PostMessageW(target, WM_KEYUP, key, scan | 0xC0000001);
        pump();
    }
    // The captions of a menu's items, top to bottom or left to right.
    static std::vector<std::string> captions(HMENU menu) {
        std::vector<std::string> found;
        for (int item = 0; item < GetMenuItemCount(menu); ++item) {
            // Captions longer than 63 characters would come back cut short.
            wchar_t caption[64];
            GetMenuStringW(menu, static_cast<UINT>(item), caption, 64, MF_BYPOSITION);
            found.push_back(platform::narrow(caption));
        }
        return found;
    }
    // The lookup is by caption and then by position, because positions on the bar shift as hidden
    // items leave and return. It returns null when no top-level item has that caption.
    HMENU submenu(const std::string& caption) const {
        const std::vector<std::string> bar = captions(GetMenu(window()));
        const auto at = std::find(bar.begin(), bar.end(), caption);
        return at == bar.end() ? nullptr
                               : GetSubMenu(GetMenu(window()), static_cast<int>(at - bar.begin()));
    }
    void chooseMenuItem(HMENU menu, int position) const {
        // Sending WM_COMMAND with the item's id runs the form's handler synchronously, as choosing
        // the item would.
        SendMessageW(window(), WM_COMMAND, GetMenuItemID(menu, position), 0);
    }

    testsupport::ScriptedPrompts prompts;
    Win32Toolkit toolkit;
    std::unique_ptr<platform::Form> main;
};

TEST_F(Win32FormsTest, AFixedWindowHasItsClientSizeBelowTheMenuAndIsCentredWhenFirstShown) {
    RECT client;
    GetClientRect(window(), &client);
    EXPECT_EQ(client.right, 857);
    EXPECT_EQ(client.bottom, 486);
    const LONG_PTR style = GetWindowLongPtrW(window(), GWL_STYLE);
    EXPECT_EQ(style & WS_THICKFRAME, 0) << "a fixed border";
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
              WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    // A class brush given as a system colour index plus one is the Win32 convention for that
    // system colour.
    EXPECT_EQ(GetClassLongPtrW(window(), GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
    wchar_t caption[64];
    GetWindowTextW(window(), caption, 64);
    EXPECT_EQ(platform::narrow(caption), "Подготовка к ЕГЭ по физике. Часть А.");

    main->show();
    EXPECT_TRUE(main->isVisible());
    RECT outer;
    GetWindowRect(window(), &outer);
    // Half the spare room, clamped at 0 for a window larger than the screen. For example, a room
    // of 1024 and a length of 873 gives 75.
    auto centred = [](LONG length, int room) { return std::max(0L, (room - length) / 2); };
    EXPECT_EQ(outer.left, centred(outer.right - outer.left, GetSystemMetrics(SM_CXSCREEN)));
    EXPECT_EQ(outer.top, centred(outer.bottom - outer.top, GetSystemMetrics(SM_CYSCREEN)));

    // The window is moved, then hidden and shown: a second show must keep the moved place rather
    // than centre again.
    SetWindowPos(window(), nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    main->hide();
    EXPECT_FALSE(main->isVisible());
    main->show();
    GetWindowRect(window(), &outer);
    EXPECT_EQ(outer.left, 40) << "shown again where it was left";
    EXPECT_EQ(outer.top, 30);
}

TEST_F(Win32FormsTest, AFixedWindowIsMaximisedWithItsControlsInPlaceAndRestoredToItsSize) {
    main->show();
    ShowWindow(window(), SW_MAXIMIZE);
    pump();
    RECT client;
    GetClientRect(window(), &client);
    EXPECT_GT(client.right, 857);
    RECT button;
    GetWindowRect(handle("Button2"), &button);
    // Two points convert the rectangle from screen coordinates to the main window's client
    // coordinates.
    MapWindowPoints(nullptr, window(), reinterpret_cast<POINT*>(&button), 2);
    EXPECT_EQ(button.left, 712) << "in its design place";
    EXPECT_EQ(button.top, 16);

    main->setMenuItemVisible("N2", true);  // a menu made anew keeps the window maximised
    EXPECT_TRUE(IsZoomed(window()));
    // Once restored, the client area returns to the design's 857 × 486.
    ShowWindow(window(), SW_RESTORE);
    pump();
    GetClientRect(window(), &client);
    EXPECT_EQ(client.right, 857);
    EXPECT_EQ(client.bottom, 486);
}

// The windows the system gives a task-bar button: visible top-level windows that no window owns
// and that are no tool windows.
std::vector<HWND> taskBarWindows() {
    std::vector<HWND> found;
    // Only this thread's top-level windows are enumerated, and each one that qualifies is appended
    // through the vector's address passed as LPARAM.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM list) {
            const LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
            if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr &&
                (extended & WS_EX_TOOLWINDOW) == 0) {
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

TEST_F(Win32FormsTest, AllFormsShareOneTaskBarEntryTitledWithTheApplicationsTitle) {
    // This second toolkit has an application title. The fixture's own main window, made by the
    // other toolkit on this thread, is filtered out of the entries below.
    Win32Toolkit titled("ege-physics");
    titled.setPrompts(prompts);
    auto welcome = titled.createForm({"Form2", "Заставка", 200, 100});
    auto test = titled.createForm({"Form1", "Тест", 200, 100});
    // The trailing true is the flag that a later test shows gives a sizing border.
    auto details = titled.createForm({"Form4", "Подробный результат", 200, 100, true});
    auto entries = [&] {
        std::vector<HWND> ours;
        for (HWND window : taskBarWindows()) {
            if (window != this->window()) {
                ours.push_back(window);
            }
        }
        return ours;
    };
    EXPECT_TRUE(entries().empty()) << "no entry while no window shows";
    welcome->show();
    test->show();
    details->show();
    ASSERT_EQ(entries().size(), 1u);
    // The single entry is the toolkit's application window, not any of the three forms.
    EXPECT_EQ(entries().front(), titled.applicationWindow());
    wchar_t title[32];
    GetWindowTextW(entries().front(), title, 32);
    EXPECT_EQ(platform::narrow(title), "ege-physics");
    welcome->hide();
    test->hide();
    // One entry remains as long as any of the forms is visible.
    EXPECT_EQ(entries().size(), 1u) << "while one window shows";
    details->hide();
    EXPECT_TRUE(entries().empty());
}

TEST_F(Win32FormsTest, TheFormsFontsHaveCyrillicLettersWhateverTheSystemsLanguage) {
    const HDC context = GetDC(window());
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(handle("Button2"), WM_GETFONT, 0, 0));
    // The button's font is selected into a DC so that GetTextCharset reports that font's charset.
    // The previous object is restored before the DC is released.
    const HGDIOBJ previous = SelectObject(context, font);
    EXPECT_EQ(GetTextCharset(context), RUSSIAN_CHARSET);
    SelectObject(context, previous);
    ReleaseDC(window(), context);
}

TEST_F(Win32FormsTest, ACaptionWithASignTheDesignFaceLacksIsDrawnWholeInAFaceThatHasIt) {
    FormDesign design{"Form5", "Разбор ошибок", 300, 100};
    design.controls = {{"Button1", ControlKind::Button, {10, 10, 105, 33}, "◀ Назад"},
                       {"Button2", ControlKind::Button, {130, 10, 105, 33}, "Вперёд ▶"}};
    const auto review = toolkit.createForm(design);
    for (const char* name : {"Button1", "Button2"}) {
        const HWND button = dynamic_cast<Win32Control&>(review->control(name)).window();
        const HDC context = GetDC(button);
        const HGDIOBJ previous =
            SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
        const std::wstring caption = platform::widen(review->control(name).text());
        // With GGI_MARK_NONEXISTING_GLYPHS, each character the selected font lacks yields 0xFFFF.
        // Each arrow is one UTF-16 unit, so the vector holds one index per character.
        std::vector<WORD> glyphs(caption.size());
        GetGlyphIndicesW(context, caption.c_str(), static_cast<int>(caption.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS);
        EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), WORD{0xFFFF}), 0) << name;
        EXPECT_EQ(GetTextCharset(context), RUSSIAN_CHARSET) << name;
        SelectObject(context, previous);
        ReleaseDC(button, context);
    }
}

TEST_F(Win32FormsTest, TheFocusedButtonOrFieldCarriesTheDarkFocusRing) {
    main->show();
    // The control is redrawn synchronously, then one pixel is read halfway down at column x. The
    // window DC includes the non-client frame, where an edit's sunken edge lies, and the plain DC
    // covers only the client area.
    const auto ringAt = [&](const char* name, bool wholeWindow, int x) {
        const HWND shown = handle(name);
        RedrawWindow(shown, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        pump();
        RECT area;
        GetWindowRect(shown, &area);
        const HDC context = wholeWindow ? GetWindowDC(shown) : GetDC(shown);
        const COLORREF pixel = GetPixel(context, x, (area.bottom - area.top) / 2);
        ReleaseDC(shown, context);
        return pixel;
    };
    // The ring's exact colour is compared with no tolerance.
    const COLORREF ring = RGB(0x1A, 0x3E, 0x8C);
    SetFocus(handle("Button3"));
    pump();
    EXPECT_EQ(ringAt("Button3", false, 0), ring);
    EXPECT_EQ(ringAt("Button3", false, 1), ring) << "two pixels wide";
    EXPECT_NE(ringAt("Button2", false, 1), ring) << "not on the button without the focus";
    SetFocus(handle("Edit4"));
    pump();
    EXPECT_EQ(ringAt("Edit4", true, 1), ring) << "over the field's sunken edge";
    EXPECT_NE(ringAt("Button3", false, 1), ring) << "gone with the focus";
}

TEST_F(Win32FormsTest, AWindowTallerThanTheScreenFitsItAndItsClientAreaScrolls) {
    // With a height of 3000, the window is taller than any work area.
    FormDesign design{"Form4", "Подробный результат", 400, 3000, true};
    design.controls = {{"Button1", ControlKind::Button, {280, 2950, 100, 30}, "Скрыть"},
                       {"Edit1", ControlKind::Edit, {20, 20, 50, 20}, ""}};
    design.tabOrder = {"Edit1", "Button1"};
    auto tall = toolkit.createForm(design);
    tall->show();
    const HWND shown = windowOf(*tall);
    RECT frame;
    GetWindowRect(shown, &frame);
    RECT area;
    // The work area is the screen less the task bar and docked bars.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    EXPECT_LE(frame.bottom - frame.top, area.bottom - area.top) << "fits the work area";
    EXPECT_GE(frame.top, area.top);
    EXPECT_NE(GetWindowLongPtrW(shown, GWL_STYLE) & WS_VSCROLL, 0);
    EXPECT_EQ(GetWindowLongPtrW(shown, GWL_STYLE) & WS_HSCROLL, 0) << "wide enough as it is";

    const HWND button = dynamic_cast<Win32Control&>(tall->control("Button1")).window();
    auto placeInClient = [&] {
        RECT place;
        GetWindowRect(button, &place);
        MapWindowPoints(nullptr, shown, reinterpret_cast<POINT*>(&place), 2);
        return place;
    };
    RECT client;
    GetClientRect(shown, &client);
    EXPECT_GT(placeInClient().top, client.bottom) << "below the view at first";
    // Scrolling to the bottom should bring Button1, placed at y = 2950, inside the client area.
    SendMessageW(shown, WM_VSCROLL, SB_BOTTOM, 0);
    const RECT scrolled = placeInClient();
    EXPECT_LE(scrolled.bottom, client.bottom) << "the bottom control shows once scrolled down";
    EXPECT_EQ(scrolled.left, 280) << "at its design place across";
    // Scrolling back to the top puts the button out of view again, so the last check shows that
    // Tab itself scrolled to it.
    SendMessageW(shown, WM_VSCROLL, SB_TOP, 0);
    SetFocus(dynamic_cast<Win32Control&>(tall->control("Edit1")).window());
    pressKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), button);
    EXPECT_LE(placeInClient().bottom, client.bottom) << "Tab scrolls to the control it reaches";
}

TEST_F(Win32FormsTest, AResizableWindowHasASizingBorderAndItsClientSize) {
    // Smaller than any screen: the system caps a sizeable window at the screen's size.
    auto details = toolkit.createForm({"Form4", "Подробный результат", 400, 300, true});
    RECT client;
    GetClientRect(windowOf(*details), &client);
    EXPECT_EQ(client.right, 400);
    EXPECT_EQ(client.bottom, 300);
    EXPECT_NE(GetWindowLongPtrW(windowOf(*details), GWL_STYLE) & WS_THICKFRAME, 0);
}

TEST_F(Win32FormsTest, ALaterControlLiesAboveAnEarlierOneAndControlsSitOnTheirParents) {
    FormDesign design{"Form2", "Заставка", 100, 100};
    design.controls = {
        {"Panel1", ControlKind::Panel, {0, 0, 100, 100}, "Panel1"},
        {"Image1", ControlKind::Image, {0, 0, 100, 100}, "", {}, true, "Panel1"},
        {"Button1", ControlKind::Button, {50, 80, 40, 17}, "Далее ", {}, true, "Panel1"}};
    auto form = toolkit.createForm(design);
    HWND panel = dynamic_cast<Win32Control&>(form->control("Panel1")).window();
    HWND button = dynamic_cast<Win32Control&>(form->control("Button1")).window();
    EXPECT_EQ(GetParent(button), panel);
    // Later controls lie higher in the Z order. Button1 tops Panel1's children, Edit4, the last
    // control of the main design, tops the window's children, and Edit2, made just before Panel1,
    // lies directly below it.
    EXPECT_EQ(GetTopWindow(panel), button);
    EXPECT_EQ(GetTopWindow(window()), handle("Edit4"));
    EXPECT_EQ(GetWindow(handle("Panel1"), GW_HWNDNEXT), handle("Edit2"));

    bool clicked = false;
    form->control("Button1").onClick([&] { clicked = true; });
    SendMessageW(button, BM_CLICK, 0, 0);
    EXPECT_TRUE(clicked) << "a button on a panel reaches its handler";
    // An unknown name throws std::out_of_range.
    EXPECT_THROW(form->control("Button9"), std::out_of_range);
}

TEST_F(Win32FormsTest, HiddenMenuItemsLeaveTheMenuAndReturnInTheirPlace) {
    EXPECT_EQ(captions(GetMenu(window())), (std::vector<std::string>{"Регистрация", "Информация"}));
    EXPECT_FALSE(main->isMenuItemVisible("N2"));
    main->setMenuItemVisible("N2", true);
    EXPECT_TRUE(main->isMenuItemVisible("N2"));
    EXPECT_EQ(captions(GetMenu(window())),
              (std::vector<std::string>{"Регистрация", "Выбор теста", "Информация"}));
    EXPECT_EQ(captions(submenu("Выбор теста")),
              (std::vector<std::string>{"Тест 1", "Тест 2", "Тест 3"}));

    // Hiding an item inside a submenu works like hiding one on the bar.
    main->setMenuItemVisible("N4", false);
    EXPECT_EQ(captions(submenu("Выбор теста")), (std::vector<std::string>{"Тест 1", "Тест 3"}));
    RECT client;
    GetClientRect(window(), &client);
    EXPECT_EQ(client.bottom, 486) << "the client area keeps its size";
    EXPECT_THROW(main->setMenuItemVisible("N99", true), std::out_of_range);
}

TEST_F(Win32FormsTest, AMenuCommandRunsItsHandlerAndAnErrorInItShowsTheErrorBox) {
    main->setMenuItemVisible("N2", true);
    int started = 0;
    main->onMenuItem("N3", [&] { ++started; });
    main->onMenuItem("N9", [] { throw std::runtime_error("Нет справки"); });
    chooseMenuItem(submenu("Выбор теста"), 0);
    // With N2 shown, position 1 is N4. No onMenuItem was given for it, so nothing runs.
    chooseMenuItem(submenu("Выбор теста"), 1);  // "Тест 2" has no command
    EXPECT_EQ(started, 1);

    // The error box is expected before the command, so the scripted prompts record the handler's
    // exception message instead of showing a real box.
    prompts.expectError();
    chooseMenuItem(submenu("Информация"), 0);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "Нет справки");
}

TEST_F(Win32FormsTest, TheFirstInTheFocusOrderHoldsTheFocusAndTabSkipsWhatCannotTakeIt) {
    main->show();
    EXPECT_EQ(GetFocus(), handle("Button2"));
    // The text is set before Tab, so the selection on entering the field covers its two
    // characters.
    control("Edit2").setText("28");
    pressKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), handle("Edit2"));
    DWORD from = 0;
    DWORD to = 0;
    // EM_GETSEL writes the start and end of the selection into the two DWORDs.
    SendMessageW(handle("Edit2"), EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                 reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(from, 0u);
    EXPECT_EQ(to, 2u) << "the field's text is selected";
    pressKey(handle("Edit2"), '5');
    pressKey(handle("Edit2"), VK_BACK);
    EXPECT_EQ(control("Edit2").text(), "28") << "no key changes the read-only result field";

    // Hiding the focused field leaves the focus on the window, and the next Tab starts from there.
    control("Edit2").setVisible(false);
    control("RadioButton2").setChecked(true);
    pressKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), handle("Button2")) << "from the window itself, the first stop";
    pressKey(GetFocus(), VK_TAB);
    // Edit2 is hidden, and Panel1 and RadioGroup1 take no focus. Among the radio buttons only the
    // checked one is a stop, and numbers 5 to 8 are hidden by design.
    EXPECT_EQ(GetFocus(), handle("RadioButton2")) << "hidden fields and unselected options skipped";
    pressKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), handle("Button3"));
    pressKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), handle("Button2")) << "the order wraps round";
}

TEST_F(Win32FormsTest, DigitKeysReachTheWindowUnlessAnEditFieldTakesThem) {
    std::vector<int> digits;
    main->onDigitKey([&](int digit) { digits.push_back(digit); });
    main->show();
    pressKey(GetFocus(), '2');
    // A numeric-keypad digit reports the same digit as the main-row key, while a letter reports
    // nothing.
    pressKey(GetFocus(), VK_NUMPAD4);
    pressKey(GetFocus(), 'A');
    EXPECT_EQ(digits, (std::vector<int>{2, 4}));

    SetFocus(handle("Edit4"));
    // A focused edit field takes the digit as text, so the window's handler does not see it.
    pressKey(handle("Edit4"), '3');
    EXPECT_EQ(digits, (std::vector<int>{2, 4}));
    EXPECT_EQ(control("Edit4").text(), "3");
}

TEST_F(Win32FormsTest, ClosingTheMainWindowByProgramEndsTheEventLoop) {
    main->show();
    // The posted WM_CLOSE is processed inside run, which then returns 0.
    PostMessageW(window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(toolkit.run(), 0);
    EXPECT_TRUE(toolkit.ended());
}

TEST_F(Win32FormsTest, TextsOfEveryKindOfControlRoundTripInCyrillic) {
    for (const char* name :
         {"Label1", "Button2", "Edit2", "Panel1", "RadioGroup1", "RadioButton1"}) {
        // A percent sign, an em dash and both cases of ё test the UTF-8 to UTF-16 conversion both
        // ways.
        const std::string text = "Процент выполнения: 100 % — ёЁ";
        control(name).setText(text);
        EXPECT_EQ(control(name).text(), text) << name;
    }
    EXPECT_EQ(control("Button3").text(), "Выход");
}

TEST_F(Win32FormsTest, AControlKeepsItsOwnVisibilityWhileItsWindowIsHidden) {
    // The form has not been shown yet, but each control reports its own flag. RadioButton5 is
    // hidden by design because its number is above 4.
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(control("Button2").isVisible());
    EXPECT_FALSE(control("RadioButton5").isVisible());
    control("RadioButton5").setVisible(true);
    EXPECT_TRUE(control("RadioButton5").isVisible());
}

}  // namespace
