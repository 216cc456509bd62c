#include "platform/qt/window_hints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string_view>

namespace platform::qt {
namespace {

// The Motif window manager hints, which window managers still read for a window's frame.
enum : std::uint32_t { HintsFunctions = 1, HintsDecorations = 2 };
enum : std::uint32_t {
    FuncResize = 2,
    FuncMove = 4,
    FuncMinimise = 8,
    FuncMaximise = 16,
    FuncClose = 32
};
enum : std::uint32_t {
    DecorBorder = 2,
    DecorTitle = 8,
    DecorMenu = 16,
    DecorMinimise = 32,
    DecorMaximise = 64
};

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return value;
}

void setProperty(xcb_connection_t* connection, xcb_window_t window, std::string_view name,
                 xcb_atom_t type, const std::uint32_t* values, std::uint32_t count) {
    const xcb_atom_t property = atom(connection, name);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32, count,
                        values);
}

}  // namespace

void setFrameHints(QWidget& window, const FrameHints& hints) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;  // not on an X server
    }
    const auto handle = static_cast<xcb_window_t>(window.winId());
    if (hints.maximisableWithoutResizing) {
        // Resizing stays among the functions, or the window manager would not maximise it
        // either; without the sizing border the student cannot drag the size.
        const std::array<std::uint32_t, 5> motif{
            HintsFunctions | HintsDecorations,
            FuncResize | FuncMove | FuncMinimise | FuncMaximise | FuncClose,
            DecorBorder | DecorTitle | DecorMenu | DecorMinimise | DecorMaximise, 0, 0};
        const xcb_atom_t type = atom(connection, "_MOTIF_WM_HINTS");
        setProperty(connection, handle, "_MOTIF_WM_HINTS", type, motif.data(), motif.size());
    }
    if (!hints.taskBarEntry) {
        // Set before the window is mapped, when the state is the client's to set; Qt adds its own
        // states to it.
        const std::uint32_t skip = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
        setProperty(connection, handle, "_NET_WM_STATE", XCB_ATOM_ATOM, &skip, 1);
    }
    xcb_flush(connection);
}

}  // namespace platform::qt
