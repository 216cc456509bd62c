// Prints where every control and menu item of the three windows lies, laid out by the Windows API
// under the system the program runs on, so the scripts that drive the program through its window
// click where the student would. Each line: window name, item name, x y w h in window coordinates
// (from the window's top-left corner, frame and menu bar included).
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/project1.h"
#include "data/tests.h"
#include "platform/win32/win32_control.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_toolkit.h"
#include "tests/support/scripted_prompts.h"

namespace {

using platform::win32::Win32Form;

void print(const std::string& window, const std::string& item, const RECT& place, POINT origin) {
    std::printf("%s %s %ld %ld %ld %ld\n", window.c_str(), item.c_str(), place.left - origin.x,
                place.top - origin.y, place.right - place.left, place.bottom - place.top);
}

// The places of an open popup menu's items, measured while the menu's own loop runs.
struct OpenMenu {
    HMENU menu = nullptr;
    std::vector<RECT> items;
};
OpenMenu* measuring = nullptr;

void CALLBACK measureOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    for (int item = 0; item < GetMenuItemCount(measuring->menu); ++item) {
        RECT place{};
        // Without a window the place is found on the menu's own, open window.
        GetMenuItemRect(nullptr, measuring->menu, static_cast<UINT>(item), &place);
        measuring->items.push_back(place);
    }
    EndMenu();
}

// A submenu opens just below its item of the menu bar: opened there, measured and closed.
std::vector<RECT> submenuItems(HWND owner, HMENU submenu, const RECT& barItem) {
    OpenMenu open{submenu, {}};
    measuring = &open;
    SetTimer(nullptr, 0, 50, measureOpenMenu);
    TrackPopupMenu(submenu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, barItem.left,
                   barItem.bottom, 0, owner, nullptr);
    measuring = nullptr;
    return open.items;
}

void printMenu(const platform::FormDesign& design, HWND window, POINT origin) {
    HMENU bar = GetMenu(window);
    UINT barPosition = 0;
    for (const platform::MenuItemDesign& item : design.menu) {
        if (!item.parent.empty() || !item.visible) {
            continue;
        }
        RECT place{};
        GetMenuItemRect(window, bar, barPosition, &place);
        print(design.name, item.name, place, origin);
        if (HMENU submenu = GetSubMenu(bar, static_cast<int>(barPosition))) {
            const std::vector<RECT> entries = submenuItems(window, submenu, place);
            std::size_t entry = 0;
            for (const platform::MenuItemDesign& inner : design.menu) {
                if (inner.parent == item.name && inner.visible && entry < entries.size()) {
                    print(design.name, inner.name, entries[entry++], origin);
                }
            }
        }
        ++barPosition;
    }
}

void printForm(platform::FormDesign design, platform::Form& form) {
    HWND window = dynamic_cast<Win32Form&>(form).window();
    for (platform::MenuItemDesign& item : design.menu) {
        item.visible = form.isMenuItemVisible(item.name);
    }
    RECT outer;
    GetWindowRect(window, &outer);
    const POINT origin{outer.left, outer.top};
    RECT client;
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    print(design.name, "window", outer, origin);
    print(design.name, "client", client, origin);
    printMenu(design, window, origin);
    for (const platform::ControlDesign& row : design.controls) {
        RECT place;
        GetWindowRect(dynamic_cast<platform::win32::Win32Control&>(form.control(row.name)).window(),
                      &place);
        print(design.name, row.name, place, origin);
    }
}

}  // namespace

int main() {
    _setmode(_fileno(stdout), _O_BINARY);  // lines end in LF alone, for the scripts that read them
    platform::win32::Win32Toolkit toolkit;
    testsupport::ScriptedPrompts prompts;
    toolkit.setPrompts(prompts);
    app::Program program(toolkit);
    program.Form1.form().setMenuItemVisible("N2", true);
    // A popup menu opens for a window on the screen.
    program.Form1.form().show();
    printForm(ui::form2Design(), program.Form2.form());
    printForm(ui::form1Design(), program.Form1.form());
    printForm(ui::form4Design(bank::firstTest()), program.Form4.form());
    printForm(ui::form5Design(bank::firstTest()), program.Form5.form());
    // The breadth of a scroll bar, for windows whose client area scrolls on a small screen.
    const RECT bar{0, 0, GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
    print("Screen", "scrollbar", bar, {0, 0});
    std::fflush(stdout);
    return 0;
}
