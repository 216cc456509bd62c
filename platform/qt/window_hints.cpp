#include "platform/qt/window_hints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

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

xcb_window_t rootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The 32-bit values of a window's property; empty when it has none.
std::vector<std::uint32_t> property(xcb_connection_t* connection, xcb_window_t window,
                                    std::string_view name, xcb_atom_t type) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom(connection, name), type, 0, 16),
        nullptr);
    std::vector<std::uint32_t> values;
    if (reply != nullptr && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
}

void setProperty(xcb_connection_t* connection, xcb_window_t window, std::string_view name,
                 xcb_atom_t type, const std::uint32_t* values, std::uint32_t count) {
    const xcb_atom_t property = atom(connection, name);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32, count,
                        values);
}

xcb_connection_t* connectionWithWindowManager() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr ||
        property(connection, rootOf(connection), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW)
            .empty()) {
        return nullptr;
    }
    return connection;
}

// A request to the window manager about one of its windows.
void sendToWindowManager(xcb_connection_t* connection, xcb_window_t window, std::string_view type,
                         const std::array<std::uint32_t, 5>& data) {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atom(connection, type);
    std::copy(data.begin(), data.end(), request.data.data32);
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

}  // namespace

QMargins expectedFrame(QWidget& window) {
    xcb_connection_t* connection = connectionWithWindowManager();
    if (connection == nullptr) {
        return {};  // no window manager: no frame
    }
    const auto handle = static_cast<xcb_window_t>(window.winId());
    sendToWindowManager(connection, handle, "_NET_REQUEST_FRAME_EXTENTS", {});
    // A window manager answers at once; one that does not leaves the frame unknown.
    constexpr int Tries = 50;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const std::vector<std::uint32_t> extents =
            property(connection, handle, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
        if (extents.size() == 4) {  // left, right, top, bottom
            // Qt, finding the frame on a window not yet placed, would place the window a frame's
            // breadth off where it is asked to go; the window manager sets it again once it
            // frames the window.
            xcb_delete_property(connection, handle, atom(connection, "_NET_FRAME_EXTENTS"));
            xcb_flush(connection);
            const QMargins device(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                                  static_cast<int>(extents[1]), static_cast<int>(extents[3]));
            return device / window.devicePixelRatio();
        }
        QThread::msleep(2);
    }
    return {};
}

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
