/*
 * Builds a top-level window for a form from its design: the child controls, a menu bar, a focus
 * order and a scroller, then sizes it to the design's client area. The constructor has to create
 * the window first, since later steps need window_, which procedure() stores during WM_NCCREATE.
 * preTranslate() takes a queued message before it is dispatched and returns true when it has used
 * it up. It handles Tab, Enter, command keys and digit keys itself, and passes what is left to the
 * dialog manager. handle() routes WM_COMMAND either to the control that sent it or to a menu
 * item's handler. savedFocus_ carries the focused control across deactivation, hiding and showing.
 */
#include "platform/win32/win32_form.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/event_handler.h"
#include "platform/named.h"
#include "platform/placement.h"
#include "platform/win32/dpi.h"
#include "platform/win32/screen_place.h"
#include "platform/win32/win32_toolkit.h"
#include "platform/win32/window_class.h"
#include "platform/windows/wide.h"

namespace platform::win32 {
namespace {

// of() reads class names into a 16-character buffer, so this name must stay shorter than that to
// match.
constexpr const wchar_t* FormClass = L"EgeForm";
constexpr int FirstControlId = 100;  // clear of IDOK and IDCANCEL, which Enter and Esc send
// The n-th menu item in design order gets id 1000 + n, and command() finds items by this id.
constexpr UINT FirstMenuId = 1000;

// A fixed window has no sizing border, but can be minimised and maximised.
DWORD frameStyle(bool resizable) {
    return (resizable ? WS_OVERLAPPEDWINDOW
                      : WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX) |
           WS_CLIPCHILDREN;
}

// The high bit tells whether the key was down when the message being handled was posted.
bool held(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

// Bit 30 of a key message: the key was already down, so this is a held key's repeat.
bool isRepeat(const MSG& message) {
    return (message.lParam & (1 << 30)) != 0;
}

// The digit of a key of the main row or of the keypad; -1 for any other key.
int digitOf(WPARAM key) {
    // Main-row digits have virtual-key codes equal to their characters, so '7' and VK_NUMPAD7 both
    // give 7.
    if (key >= '0' && key <= '9') {
        return static_cast<int>(key - '0');
    }
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) {
        return static_cast<int>(key - VK_NUMPAD0);
    }
    return -1;
}

bool isOrContains(HWND window, HWND inner) {
    // A null inner window never matches, so a window with no focus, or a cleared savedFocus_,
    // counts as outside.
    return inner != nullptr && (inner == window || IsChild(window, inner));
}

}  // namespace

// Shift is not tested for the Control keys: Ctrl+Shift+= still gives Enlarge. Arrows and Esc count
// only with no modifier held.
std::optional<CommandKey> commandKeyOf(WPARAM key) {
    const bool control = held(VK_CONTROL) && !held(VK_MENU);
    const bool plain = !held(VK_CONTROL) && !held(VK_SHIFT) && !held(VK_MENU);
    if ((key == VK_OEM_PLUS || key == VK_ADD) && control) {
        return CommandKey::Enlarge;
    }
    if ((key == VK_OEM_MINUS || key == VK_SUBTRACT) && control) {
        return CommandKey::Shrink;
    }
    if (key == VK_LEFT && plain) {
        return CommandKey::Previous;
    }
    if (key == VK_RIGHT && plain) {
        return CommandKey::Next;
    }
    if (key == VK_ESCAPE && plain) {
        return CommandKey::Close;
    }
    return std::nullopt;
}

void Win32Form::registerClass(HINSTANCE instance) {
    // The background brush is given as a system colour index plus one, which the system takes to
    // mean that colour's brush.
    registerWindowClass(instance, FormClass, procedure, 0,
                        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

// The class name is checked first, so a window of any other class is never read as a form.
// Controls, for example, keep a Win32Control in the same slot.
Win32Form* Win32Form::of(HWND window) {
    wchar_t className[16];
    if (window == nullptr || GetClassNameW(window, className, 16) == 0 ||
        lstrcmpW(className, FormClass) != 0) {
        return nullptr;
    }
    return reinterpret_cast<Win32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The window is first created with the client size as its outer size; fixClientSize() corrects
// this at the end, once the menu bar exists.
Win32Form::Win32Form(const FormDesign& design, Win32Toolkit& toolkit, bool isMain)
    : toolkit_(toolkit),
      isMain_(isMain),
      clientWidth_(scaled(design.clientWidth)),
      clientHeight_(scaled(design.clientHeight)),
      style_(frameStyle(design.resizable)),
      secondClicks_(GetDoubleClickTime()) {
    // Owned by the application's window, whose one task-bar entry stands for all the forms.
    window_ =
        CreateWindowExW(0, FormClass, widen(design.caption).c_str(), style_, CW_USEDEFAULT,
                        CW_USEDEFAULT, clientWidth_, clientHeight_, toolkit.applicationWindow(),
                        nullptr, GetModuleHandleW(nullptr), this);
    // An item is a submenu when any other item names it as its parent. Submenus still take an id,
    // but command() never runs them.
    for (const MenuItemDesign& item : design.menu) {
        const bool hasItems =
            std::any_of(design.menu.begin(), design.menu.end(),
                        [&](const MenuItemDesign& other) { return other.parent == item.name; });
        menu_.push_back({item, FirstMenuId + static_cast<UINT>(menu_.size()), hasItems, {}});
    }
    // Must exist before fixClientSize(), because resizeTo() updates it.
    scroller_.emplace(window_, SIZE{clientWidth_, clientHeight_});
    buildControls(design);
    buildTabOrder(design);
    rebuildMenu();
    fixClientSize();
}

Win32Form::~Win32Form() {
    DestroyWindow(window_);
}

// Control ids count up from 100 in design order. A parent must come earlier in the design than its
// children; otherwise controls_.at() throws std::out_of_range.
void Win32Form::buildControls(const FormDesign& design) {
    int id = FirstControlId;
    for (const ControlDesign& row : design.controls) {
        HWND parent = row.parent.empty() ? window_ : controls_.at(row.parent)->window();
        auto control = std::make_unique<Win32Control>(row, parent, id++, *this);
        // These are non-owning pointers into controls_, used by selectRadio() and by the click
        // checks in preTranslate().
        if (row.kind == ControlKind::RadioButton) {
            radios_.push_back(control.get());
        } else if (row.kind == ControlKind::Image) {
            pictures_.push_back(control.get());
        }
        controls_.emplace(row.name, std::move(control));
    }
}

// Every name in the tab order has to be a control of the design, or at() throws.
void Win32Form::buildTabOrder(const FormDesign& design) {
    for (const std::string& name : design.tabOrder) {
        tabOrder_.push_back(controls_.at(name)->window());
    }
    if (!tabOrder_.empty()) {
        savedFocus_ = tabOrder_.front();  // takes the focus when the window is first shown
    }
}

// Builds the menu recursively from the items whose parent is `parent`; the bar is the level under
// the empty name. A hidden item leaves out its whole submenu.
HMENU Win32Form::buildMenu(const std::string& parent, bool bar) const {
    HMENU menu = bar ? CreateMenu() : CreatePopupMenu();
    for (const MenuItem& item : menu_) {
        if (item.design.parent != parent || !item.design.visible) {
            continue;
        }
        const std::wstring caption = widen(item.design.caption);
        if (item.hasItems) {
            AppendMenuW(menu, MF_STRING | MF_POPUP,
                        reinterpret_cast<UINT_PTR>(buildMenu(item.design.name, false)),
                        caption.c_str());
        } else {
            AppendMenuW(menu, MF_STRING, item.id, caption.c_str());
        }
    }
    return menu;
}

void Win32Form::rebuildMenu() {
    // A menu of the Windows API cannot hide an item: the menu is made anew from the visible items.
    if (menu_.empty()) {
        return;
    }
    // The new menu is set before the old one is destroyed, so the window never holds a destroyed
    // menu. DestroyMenu also frees the old menu's submenus.
    HMENU previous = GetMenu(window_);
    SetMenu(window_, buildMenu({}, true));
    if (previous != nullptr) {
        DestroyMenu(previous);
    }
    DrawMenuBar(window_);
}

// Passes the outer size, the work area and the width of a vertical scroll bar to the shared
// fitting rule.
SIZE Win32Form::fittedSize(SIZE outer) const {
    const RECT area = workAreaOf(window_);
    const Size fitted =
        fitIntoArea({outer.cx, outer.cy}, {area.right - area.left, area.bottom - area.top},
                    GetSystemMetrics(SM_CXVSCROLL));
    return {fitted.w, fitted.h};
}

// AdjustWindowRectEx turns the design's client size into an outer size and counts the menu bar as
// one line.
void Win32Form::fixClientSize() {
    RECT design{0, 0, clientWidth_, clientHeight_};
    AdjustWindowRectEx(&design, style_, GetMenu(window_) != nullptr, 0);
    SIZE outer{design.right - design.left, design.bottom - design.top};
    // Changing only the restore rectangle keeps the maximised window as it is; the new size
    // applies once it is restored.
    if (IsZoomed(window_)) {
        // Maximised: the design size is the one it comes back to.
        WINDOWPLACEMENT placement{sizeof(placement)};
        GetWindowPlacement(window_, &placement);
        RECT& normal = placement.rcNormalPosition;
        const SIZE fitted = fittedSize(outer);
        normal.right = normal.left + fitted.cx;
        normal.bottom = normal.top + fitted.cy;
        SetWindowPlacement(window_, &placement);
        return;
    }
    resizeTo(fittedSize(outer));
    // A menu bar that wraps onto a second line is taller than the adjustment assumes.
    RECT client;
    GetClientRect(window_, &client);
    // For example, if the design asks for 400 pixels of client height and a wrapped menu leaves
    // 380, the outer height grows by 20. This is done only while no horizontal scroll bar is
    // shown, since that bar also takes client height.
    const int missing = clientHeight_ - client.bottom;
    if (missing > 0 && (GetWindowLongPtrW(window_, GWL_STYLE) & WS_HSCROLL) == 0) {
        outer.cy += missing;
        resizeTo(fittedSize(outer));
    }
}

// Keeps the position; the scroller is updated for the new client size.
void Win32Form::resizeTo(SIZE outer) {
    SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    scroller_->update();
}

Control& Win32Form::control(std::string_view name) {
    return *namedEntry(controls_, name, "control");
}

// An unknown name throws std::out_of_range. The const overload reuses this one, which changes
// nothing.
Win32Form::MenuItem& Win32Form::menuItem(std::string_view name) {
    auto found = std::find_if(menu_.begin(), menu_.end(),
                              [&](const MenuItem& item) { return item.design.name == name; });
    if (found == menu_.end()) {
        throw std::out_of_range("no menu item " + std::string(name));
    }
    return *found;
}

const Win32Form::MenuItem& Win32Form::menuItem(std::string_view name) const {
    return const_cast<Win32Form*>(this)->menuItem(name);
}

// Resizes only on a real change, because the rebuilt bar may wrap onto more or fewer lines.
void Win32Form::setMenuItemVisible(std::string_view name, bool visible) {
    MenuItem& item = menuItem(name);
    if (item.design.visible != visible) {
        item.design.visible = visible;
        rebuildMenu();
        fixClientSize();
    }
}

bool Win32Form::isMenuItemVisible(std::string_view name) const {
    return menuItem(name).design.visible;
}

void Win32Form::onMenuItem(std::string_view name, std::function<void()> handler) {
    menuItem(name).handler = std::move(handler);
}

void Win32Form::onCommandKey(std::function<void(CommandKey)> handler) {
    commandKey_ = std::move(handler);
}

void Win32Form::onDigitKey(std::function<void(int digit)> handler) {
    digitKey_ = std::move(handler);
}

void Win32Form::onCloseBox(std::function<void()> handler) {
    closeBox_ = std::move(handler);
}

Prompts& Win32Form::prompts() const {
    return toolkit_.prompts();
}

// The form is placed only on its first show; after that it reopens wherever it was left. Each show
// puts the focus back on the first control in the tab order.
void Win32Form::show() {
    if (IsWindowVisible(window_)) {
        return;  // stays where it is, also in the stacking of windows
    }
    if (!placed_) {
        placeOnScreen(window_, 2);
        placed_ = true;
    }
    // Activated as it is shown, with the focus on its first control.
    savedFocus_ = tabOrder_.empty() ? nullptr : tabOrder_.front();
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    toolkit_.formsShownOrHidden();
    // Painted at once: the rest of start-up may still be busy before the event loop runs.
    UpdateWindow(window_);
}

void Win32Form::showFrom(Control& opener) {
    // Throws std::bad_cast if the opener is not a control of this toolkit.
    opener_ = &dynamic_cast<Win32Control&>(opener);
    show();
}

void Win32Form::hide() {
    // Read before hiding, since hiding makes the system activate another window.
    const bool active = GetActiveWindow() == window_;
    ShowWindow(window_, SW_HIDE);
    toolkit_.formsShownOrHidden();
    if (active && opener_ != nullptr) {
        opener_->form().takeKeyboard(opener_->window());
    }
}

// A hidden form ignores the request. A control that is hidden or disabled gives the focus to the
// form window itself.
void Win32Form::takeKeyboard(HWND control) {
    if (!IsWindowVisible(window_)) {
        return;
    }
    const bool canTakeFocus = IsWindowVisible(control) && IsWindowEnabled(control);
    savedFocus_ = canTakeFocus ? control : nullptr;
    // Already active (the system activates another window when the active one hides): the focus
    // moves at once; otherwise as the window is activated.
    if (GetActiveWindow() == window_) {
        SetFocus(canTakeFocus ? control : window_);
    } else {
        SetForegroundWindow(window_);
    }
}

void Win32Form::takeFocus() {
    savedFocus_ = nullptr;
    SetFocus(window_);
}

void Win32Form::setCaption(const std::string& caption) {
    SetWindowTextW(window_, widen(caption).c_str());
}

void Win32Form::setAccessibleText(const std::string& name, const std::string& description) {
    accessibleText_ = {widen(name), widen(description)};
    notifyAccessibleTextChanged(window_);
}

void Win32Form::close() {
    hide();
    if (isMain_) {
        toolkit_.endProgram();
    }
}

bool Win32Form::isVisible() const {
    return IsWindowVisible(window_) != FALSE;
}

bool Win32Form::preTranslate(MSG& message) {
    if (message.message == WM_KEYDOWN && keyDown(message)) {
        return true;
    }
    // The menu command's time goes to the double-click filter. A press on an unselected radio
    // button or a picture is used up when the filter refuses it.
    const auto time = static_cast<std::int64_t>(message.time);
    // A nonzero lParam would mean a control, and a high word of 1 would mean an accelerator; only
    // a menu item has both at zero.
    if (message.message == WM_COMMAND && message.hwnd == window_ && message.lParam == 0 &&
        HIWORD(message.wParam) == 0) {
        secondClicks_.commandGiven(time);  // a menu item, chosen as the system posts it
    }
    if ((message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONDBLCLK) &&
        ((isUnselectedRadio(message.hwnd) && !secondClicks_.acceptRadioPress(time)) ||
         (isPicture(message.hwnd) && !secondClicks_.acceptPicturePress(time)))) {
        return true;  // the second click of a double-click
    }
    // The other dialog keys: Esc reaches the window as a command it ignores.
    return IsDialogMessageW(window_, &message) != FALSE;
}

// Asks the focused control, through WM_GETDLGCODE, which keys it wants, as the dialog manager
// would. Ctrl+Tab falls through to the dialog manager.
bool Win32Form::keyDown(const MSG& message) {
    const LRESULT wants = SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam,
                                       reinterpret_cast<LPARAM>(&message));
    if (message.wParam == VK_TAB && (wants & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) == 0 &&
        !held(VK_CONTROL)) {
        // The dialog manager would follow the stacking of the controls, not the focus order.
        moveFocus(held(VK_SHIFT));
        return true;
    }
    if (message.wParam == VK_RETURN && (wants & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0) {
        // Enter clicks the focused push button, once per press.
        if (!isRepeat(message)) {
            SendMessageW(message.hwnd, BM_CLICK, 0, 0);
        }
        return true;
    }
    const std::optional<CommandKey> command = commandKeyOf(message.wParam);
    // Edit fields report DLGC_HASSETSEL. So Left and Right move the caret in a field, while Esc
    // still closes the form.
    const bool inField = (wants & (DLGC_HASSETSEL | DLGC_WANTALLKEYS)) != 0;
    if (command && commandKey_ && (!inField || *command == CommandKey::Close)) {
        // Not in a field, whose keys they are, but for Esc; before the dialog manager takes the
        // arrows.
        if (!isRepeat(message)) {
            runHandler(prompts(), [&] { commandKey_(*command); });
        }
        return true;
    }
    const int digit = digitOf(message.wParam);
    // Alt is not tested because an Alt-held key arrives as WM_SYSKEYDOWN, which never reaches
    // keyDown().
    if (digit >= 0 && digitKey_ && !held(VK_SHIFT) && !held(VK_CONTROL) &&
        (wants & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) == 0) {
        // A held key answers once.
        if (!isRepeat(message)) {
            runHandler(prompts(), [&] { digitKey_(digit); });
        }
        return true;
    }
    return false;
}

bool Win32Form::isUnselectedRadio(HWND window) const {
    return std::any_of(radios_.begin(), radios_.end(), [&](const Win32Control* radio) {
        return radio->window() == window && !radio->isChecked();
    });
}

bool Win32Form::isPicture(HWND window) const {
    return std::any_of(pictures_.begin(), pictures_.end(),
                       [&](const Win32Control* picture) { return picture->window() == window; });
}

// A form keeps a single group: every other selected radio button loses its mark, and through
// setMark() its Tab stop too.
void Win32Form::selectRadio(Win32Control& radio) {
    for (Win32Control* other : radios_) {
        if (other != &radio && other->isChecked()) {
            other->setMark(false);
        }
    }
    radio.setMark(true);
}

// The focus goes to the form window rather than jumping to another control.
void Win32Form::controlHiding(HWND control) {
    if (isOrContains(control, GetFocus())) {
        SetFocus(window_);
    }
    if (isOrContains(control, savedFocus_)) {
        savedFocus_ = nullptr;
    }
}

// Steps around tabOrder_ cyclically and skips hidden, disabled and non-stop windows, such as
// unselected radio buttons. If none qualifies, the focus stays where it is.
void Win32Form::moveFocus(bool backwards) {
    const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
    if (count == 0) {
        return;
    }
    const auto found = std::find(tabOrder_.begin(), tabOrder_.end(), GetFocus());
    // If the focus is outside the order, the start is placed so that the first step lands on the
    // first entry going forward, or on the last going backwards.
    const std::ptrdiff_t from = found != tabOrder_.end() ? found - tabOrder_.begin()
                                : backwards              ? 0
                                                         : count - 1;
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        // For example, with 4 entries, going backwards from index 0: (0 - 1) % 4 is -1, then (-1 +
        // 4) % 4 gives index 3.
        HWND next = tabOrder_[static_cast<std::size_t>(
            ((backwards ? from - step : from + step) % count + count) % count)];
        if (IsWindowVisible(next) && IsWindowEnabled(next) &&
            (GetWindowLongPtrW(next, GWL_STYLE) & WS_TABSTOP) != 0) {
            SetFocus(next);
            scroller_->reveal(next);
            if ((SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
                SendMessageW(next, EM_SETSEL, 0,
                             -1);  // a field reached by Tab has its text selected
            }
            return;
        }
    }
}

// On deactivation the focused child is remembered, but not the form window itself, so a focus-less
// form stays that way.
void Win32Form::activated(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        if (isOrContains(window_, GetFocus()) && GetFocus() != window_) {
            savedFocus_ = GetFocus();
        }
        return;
    }
    // A nonzero high word means the form is being activated while minimised.
    if (HIWORD(wParam) != 0) {
        return;  // minimised
    }
    toolkit_.formActivated(window_);
    // A radio button is a stop only while selected: focusing an unselected one would select it.
    const bool canTakeFocus = savedFocus_ != nullptr && IsWindowVisible(savedFocus_) &&
                              (GetWindowLongPtrW(savedFocus_, GWL_STYLE) & WS_TABSTOP) != 0;
    SetFocus(canTakeFocus ? savedFocus_ : window_);
}

// Notifications carry the sending control in lParam. A menu item has a zero high word;
// accelerators, whose high word is 1, are ignored.
void Win32Form::command(WPARAM wParam, LPARAM lParam) {
    if (lParam != 0) {
        if (Win32Control* control = Win32Control::of(reinterpret_cast<HWND>(lParam))) {
            control->notified(HIWORD(wParam));
        }
        return;
    }
    if (HIWORD(wParam) == 0) {
        const UINT id = LOWORD(wParam);
        for (const MenuItem& item : menu_) {
            if (item.id == id && !item.hasItems) {
                // The copy keeps the running function alive if the handler replaces the item's
                // handler through onMenuItem().
                const std::function<void()> handler = item.handler;  // may rebuild the menu
                runHandler(prompts(), handler);
                return;
            }
        }
    }
}

// The handler cannot prevent the close, and closing the main form ends the program.
void Win32Form::closeBox() {
    runHandler(prompts(), closeBox_);
    close();
}

// Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, find no form yet and go to
// DefWindowProcW.
LRESULT CALLBACK Win32Form::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* creation = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* form = static_cast<Win32Form*>(creation->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Win32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return form->handle(message, wParam, lParam);
}

LRESULT Win32Form::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            command(wParam, lParam);
            return 0;
        // Labels, group boxes, radio buttons and check boxes ask for their colours here; the brush
        // returned paints their background.
        case WM_CTLCOLORSTATIC:
            if (Win32Control* control = Win32Control::of(reinterpret_cast<HWND>(lParam))) {
                return reinterpret_cast<LRESULT>(control->colours(reinterpret_cast<HDC>(wParam)));
            }
            break;
        case WM_ACTIVATE:
            activated(wParam);
            return 0;
        case WM_CLOSE:
            closeBox();
            return 0;
        case WM_SIZE:
            scroller_->update();
            break;
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_MOUSEWHEEL:
        case WM_MOUSEHWHEEL:
            if (scroller_->handle(message, wParam)) {
                return 0;
            }
            break;
        case WM_SYSCOMMAND:
            // The low four bits of a system command's wParam are used by the system, so they are
            // masked off before comparing.
            if ((wParam & 0xFFF0) == SC_MINIMIZE) {
                // The forms go down together with the application's task-bar entry.
                ShowWindow(toolkit_.applicationWindow(), SW_MINIMIZE);
                return 0;
            }
            break;
        case WM_GETOBJECT:
            if (const LRESULT object = accessibleObject(window_, wParam, lParam, accessibleText_)) {
                return object;
            }
            break;
        // WM_NCDESTROY is the last message a window gets; with the slot cleared, anything later
        // reaches procedure() and goes to DefWindowProcW.
        case WM_NCDESTROY:
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
            break;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace platform::win32
