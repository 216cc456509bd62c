#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/double_click_guard.h"
#include "platform/form.h"
#include "platform/win32/accessible_text.h"
#include "platform/win32/client_scroller.h"
#include "platform/win32/win32_control.h"

namespace platform::win32 {

class Win32Toolkit;

/// The command a key press gives (see CommandKey), if any, with the modifier keys held now.
std::optional<CommandKey> commandKeyOf(WPARAM key);

/// A form built from its design table as a top-level window with a fixed client area below its
/// menu bar.
class Win32Form : public Form {
  public:
    Win32Form(const FormDesign& design, Win32Toolkit& toolkit, bool isMain);
    ~Win32Form() override;

    Control& control(std::string_view name) override;
    void setMenuItemVisible(std::string_view name, bool visible) override;
    bool isMenuItemVisible(std::string_view name) const override;
    void onMenuItem(std::string_view name, std::function<void()> handler) override;
    void setCaption(const std::string& caption) override;
    void onDigitKey(std::function<void(int digit)> handler) override;
    void onCommandKey(std::function<void(CommandKey)> handler) override;
    void onCloseBox(std::function<void()> handler) override;
    void show() override;
    void showFrom(Control& opener) override;
    void hide() override;
    void close() override;
    bool isVisible() const override;
    void takeFocus() override;
    void setAccessibleText(const std::string& name, const std::string& description) override;

    static void registerClass(HINSTANCE instance);
    /// The form of a top-level window; nullptr for any other window.
    static Win32Form* of(HWND window);
    HWND window() const { return window_; }
    bool isMain() const { return isMain_; }
    Prompts& prompts() const;

    /// Takes a message of the event loop for this window or its controls before it is
    /// dispatched: a digit key no control takes goes to the digit handler, Tab moves the focus,
    /// Enter clicks the focused push button, the second press of a double-click on an option
    /// button or on a picture its first has just shown is held back (platform::DoubleClickGuard).
    /// True when the message has been handled.
    bool preTranslate(MSG& message);
    /// Selects this radio button and deselects every other one of the window.
    void selectRadio(Win32Control& radio);
    /// A control is about to be hidden: if it holds the focus, the window takes it.
    void controlHiding(HWND control);
    /// Where the window is visible, it becomes the active window with the focus on `control`
    /// (on the window itself where the control is hidden).
    void takeKeyboard(HWND control);

  private:
    struct MenuItem {
        MenuItemDesign design;
        UINT id = 0;
        bool hasItems = false;
        std::function<void()> handler;
    };

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool keyDown(const MSG& message);
    bool isUnselectedRadio(HWND window) const;
    bool isPicture(HWND window) const;
    void buildControls(const FormDesign& design);
    void buildTabOrder(const FormDesign& design);
    void rebuildMenu();
    HMENU buildMenu(const std::string& parent, bool bar) const;
    void fixClientSize();
    /// An outer size made to fit the work area of the window's screen.
    SIZE fittedSize(SIZE outer) const;
    void resizeTo(SIZE outer);
    void command(WPARAM wParam, LPARAM lParam);
    void activated(WPARAM wParam);
    void moveFocus(bool backwards);
    void closeBox();
    MenuItem& menuItem(std::string_view name);
    const MenuItem& menuItem(std::string_view name) const;

    Win32Toolkit& toolkit_;
    bool isMain_;
    int clientWidth_;
    int clientHeight_;
    DWORD style_;
    HWND window_ = nullptr;
    bool placed_ = false;
    HWND savedFocus_ = nullptr;       ///< The control to give the focus back to on activation.
    Win32Control* opener_ = nullptr;  ///< The control of another window that showed this one.
    std::vector<MenuItem> menu_;
    std::map<std::string, std::unique_ptr<Win32Control>, std::less<>> controls_;
    std::vector<Win32Control*> radios_;
    std::vector<Win32Control*> pictures_;
    DoubleClickGuard secondClicks_;
    std::optional<ClientScroller> scroller_;
    std::vector<HWND> tabOrder_;
    std::function<void(int)> digitKey_;
    std::function<void(CommandKey)> commandKey_;
    std::function<void()> closeBox_;
    AccessibleText accessibleText_;
};

}  // namespace platform::win32
