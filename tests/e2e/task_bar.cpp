// A task bar for the end-to-end runs: a dock window along the bottom of the screen, HEIGHT pixels
// high, that reserves its strip of the screen, so that the window manager's work area is smaller
// than the screen, as a desktop's task bar makes it. task_bar HEIGHT; it runs until killed.
#include <xcb/xcb.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr);
    const xcb_atom_t value = reply->atom;
    free(reply);
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int height = argc > 1 ? std::atoi(argv[1]) : 40;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget bar;
    bar.setGeometry(0, screen.height() - height, screen.width(), height);
    bar.setStyleSheet(QStringLiteral("background: #203040"));
    bar.show();
    // Set once shown: Qt sets the window's type itself as it shows it. The window manager takes
    // the strip from the work area as the property changes.
    auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto window = static_cast<xcb_window_t>(bar.winId());
    const xcb_atom_t dock = atom(connection, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    // Left, right, top, bottom, then the start and end of each strip.
    const std::array<std::uint32_t, 12> strut{
        0, 0, 0, static_cast<std::uint32_t>(height),
        0, 0, 0, 0,
        0, 0, 0, static_cast<std::uint32_t>(screen.width() - 1)};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        atom(connection, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32,
                        strut.size(), strut.data());
    xcb_flush(connection);
    return QApplication::exec();
}
