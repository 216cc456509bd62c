// The form contract against the Windows API backend, under Wine.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "platform/win32/win32_control.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_toolkit.h"
#include "platform/windows/wide.h"
#include "tests/support/form_contract.h"
#include "tests/win32/accessible_reading.h"

namespace {

using platform::win32::Win32Control;
using platform::win32::Win32Form;
using platform::win32::Win32Toolkit;

// Runs the messages waiting, through the event loop's own routing of each one.
void pump() {
    // A WM_QUIT taken off the queue is dropped rather than dispatched, so the loop stops only when
    // the queue is empty.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message != WM_QUIT) {
            Win32Toolkit::dispatch(message);
        }
    }
}

// Every click, key and menu choice becomes a message handed to Win32Toolkit::dispatch, with times
// taken from time_. Messages these produce are then run by pump.
class Win32FormDriver : public testsupport::FormDriver {
  public:
    // The prompts are set in the constructor, before the contract makes any form through
    // toolkit().
    explicit Win32FormDriver(platform::Prompts& prompts) { toolkit_.setPrompts(prompts); }
    // Members are destroyed after this body, so the waiting messages are run while toolkit_ still
    // exists.
    ~Win32FormDriver() override { pump(); }

    platform::Toolkit& toolkit() override { return toolkit_; }
    bool ended() const override { return toolkit_.ended(); }

    void click(platform::Form& form, std::string_view name,
               std::chrono::milliseconds after) override {
        HWND target = handle(form, name);
        RECT client;
        GetClientRect(target, &client);
        // MAKELPARAM puts x in the low word and y in the high word, in client coordinates. A 75×25
        // button is pressed at (37, 12).
        const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
        // The press comes `after` the previous one, by the messages' own times.
        time_ += static_cast<DWORD>(after.count());
        send(target, WM_LBUTTONDOWN, MK_LBUTTON, middle, time_);
        send(target, WM_LBUTTONUP, 0, middle, time_ + 1);
    }

    void pressDigit(platform::Form& form, int digit, bool autoRepeat) override {
        activate(form);
        const auto key = static_cast<WPARAM>('0' + digit);
        const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), 0)) << 16;
        // Bit 30: the key was already down.
        send(GetFocus(), WM_KEYDOWN, key, scan | 1 | (autoRepeat ? 1 << 30 : 0), time_);
        if (!autoRepeat) {
            // 0xC0000001 sets bit 31 (being released) and bit 30 (was down), with a repeat count
            // of 1.
            send(GetFocus(), WM_KEYUP, key, scan | 0xC0000001, time_);
        }
    }

    void pressKey(platform::Form& form, Key key, bool autoRepeat) override {
        // The table is indexed by the Key value, so its entries must follow the order of Key's
        // enumerators.
        static constexpr WPARAM keys[] = {VK_SPACE,     VK_RETURN, VK_TAB,   VK_OEM_PLUS, VK_ADD,
                                          VK_OEM_MINUS, VK_LEFT,   VK_RIGHT, VK_ESCAPE};
        const bool withControl =
            key == Key::CtrlEqual || key == Key::CtrlKeypadPlus || key == Key::CtrlMinus;
        activate(form);
        // Ctrl is set before the key-down so handlers reading GetKeyState see it held. It is
        // cleared after the key-up.
        holdControl(withControl);
        const WPARAM code = keys[static_cast<int>(key)];
        const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(code), 0)) << 16;
        // Bit 30: the key was already down.
        send(GetFocus(), WM_KEYDOWN, code, scan | 1 | (autoRepeat ? 1 << 30 : 0), time_);
        if (!autoRepeat) {
            send(GetFocus(), WM_KEYUP, code, scan | 0xC0000001, time_);
        }
        holdControl(false);
    }

    void paste(platform::Form& form, std::string_view field, const std::string& text) override {
        activate(form);
        // Focus is set first so the inserted text lands in that field at its caret. With wParam
        // TRUE, the replacement can be undone.
        SetFocus(handle(form, field));
        SendMessageW(handle(form, field), EM_REPLACESEL, TRUE,
                     reinterpret_cast<LPARAM>(platform::widen(text).c_str()));
        pump();
    }

    // The result is empty when the form window itself holds the focus, the control's design name
    // when a control does, and "(nothing)" otherwise.
    std::string focus(platform::Form& form, const platform::FormDesign& design) override {
        activate(form);
        HWND focused = GetFocus();
        if (focused == window(form)) {
            return {};
        }
        for (const platform::ControlDesign& row : design.controls) {
            if (handle(form, row.name) == focused) {
                return row.name;
            }
        }
        return "(nothing)";
    }

    bool isActive(platform::Form& form) override {
        // Waiting messages are run first so that a pending activation has taken effect.
        pump();
        return GetActiveWindow() == window(form);
    }

    void chooseMenuItem(platform::Form& form, const platform::FormDesign& design,
                        std::string_view name) override {
        const auto item = std::find_if(design.menu.begin(), design.menu.end(),
                                       [&](const auto& entry) { return entry.name == name; });
        // ASSERT_NE returns from this function at once, so a missing entry never reaches
        // item->caption.
        ASSERT_NE(item, design.menu.end()) << name;
        const std::wstring caption = platform::widen(item->caption);
        HMENU bar = GetMenu(window(form));
        // The item is found by its caption's position on the bar, and its command id is then sent
        // as WM_COMMAND.
        for (int position = 0; position < GetMenuItemCount(bar); ++position) {
            wchar_t text[64];
            GetMenuStringW(bar, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
            if (caption == text) {
                // Posted by the menu when the button is released over the item.
                time_ += 1000;
                send(window(form), WM_COMMAND, GetMenuItemID(bar, position), 0, time_);
                return;
            }
        }
        ADD_FAILURE() << "no menu item " << name << " on the menu bar";
    }

    void pressCloseBox(platform::Form& form) override {
        // This is the command the close box sends, so the form's close handling runs as it would
        // for the user.
        SendMessageW(window(form), WM_SYSCOMMAND, SC_CLOSE, 0);
        pump();
    }

    Spoken spoken(platform::Form& form, std::string_view control) override {
        // An empty control name reads the form window itself.
        return testsupport::spokenOf(control.empty() ? window(form) : handle(form, control));
    }

  private:
    static HWND window(platform::Form& form) { return dynamic_cast<Win32Form&>(form).window(); }
    static HWND handle(platform::Form& form, std::string_view name) {
        return dynamic_cast<Win32Control&>(form.control(name)).window();
    }
    static void activate(platform::Form& form) {
        // The form is activated only when needed, so an already active form gets no extra
        // activation messages.
        if (GetActiveWindow() != window(form)) {
            SetActiveWindow(window(form));
            pump();
        }
    }
    // The thread's key state, which GetKeyState reads, as a held Ctrl key makes it.
    static void holdControl(bool held) {
        BYTE state[256];
        GetKeyboardState(state);
        // A set high bit marks the key as down.
        state[VK_CONTROL] = held ? 0x80 : 0;
        SetKeyboardState(state);
    }
    // One message through the event loop's routing, as if it had just been taken from the queue.
    static void send(HWND target, UINT type, WPARAM wParam, LPARAM lParam, DWORD time) {
        // The MSG fields are hwnd, message, wParam, lParam and time, with the cursor point left
        // zero.
        MSG message{target, type, wParam, lParam, time, {}};
        Win32Toolkit::dispatch(message);
        pump();
    }

    Win32Toolkit toolkit_;
    // Message times start from the current tick count and grow from there.
    DWORD time_ = GetTickCount();
};

std::unique_ptr<testsupport::FormDriver> makeDriver(platform::Prompts& prompts) {
    return std::make_unique<Win32FormDriver>(prompts);
}

}  // namespace

namespace testsupport {

// Both contract suites run against the Win32 driver made by makeDriver.
INSTANTIATE_TEST_SUITE_P(Win32, FormContract, testing::Values(&makeDriver));
INSTANTIATE_TEST_SUITE_P(Win32, PracticeContract, testing::Values(&makeDriver));

}  // namespace testsupport
