#include "platform/qt/form_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include "platform/placement.h"

namespace platform::qt {
namespace {

// The room a window manager's frame takes around a window, learnt from the first window it
// framed: a window about to be shown for the first time has no frame yet.
QSize frameRoom(const QWidget& window) {
    static QSize known;
    const QSize own = window.frameGeometry().size() - window.geometry().size();
    if (own.width() > 0 || own.height() > 0) {
        known = own;
    }
    return known;
}

}  // namespace

void FormWindow::setClient(QWidget* client, bool resizable) {
    client_ = client;
    resizable_ = resizable;
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);  // no stop of the Tab key: it scrolls to each control
    scroller->viewport()->setBackgroundRole(QPalette::Window);
    scroller->setWidget(client);
    setCentralWidget(scroller);
}

QSize FormWindow::designSize() const {
    const int menuHeight = menuBar()->actions().isEmpty() ? 0 : menuBar()->sizeHint().height();
    return client_->size() + QSize(0, menuHeight);
}

QSize FormWindow::fittedSize() const {
    return designSize().boundedTo(screen()->availableGeometry().size() - frameRoom(*this));
}

void FormWindow::fitScreen() {
    resize(fittedSize());
}

bool FormWindow::isMaximised() const {
    return (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!resizable_ && size() != fittedSize()) {
        // Asked once the window manager has settled the state that came with the new size.
        QTimer::singleShot(0, this, [this] { keepFittedSize(); });
    }
}

void FormWindow::keepFittedSize() {
    if (!isMaximised() && size() != fittedSize()) {
        resize(fittedSize());
    }
}

void FormWindow::placeOnScreen() {
    fitScreen();
    const QRect area = screen()->availableGeometry();
    const QSize outer = frameGeometry().size();
    const Point origin = centredOrigin({area.x(), area.y(), area.width(), area.height()},
                                       outer.width(), outer.height());
    move(origin.x, origin.y);
    placing_ = true;
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (!placing_ || frameGeometry().size() == size()) {
        return;  // placed already, or no frame yet
    }
    placing_ = false;
    // The first frame the window manager gave the window was unknown when it was placed.
    if (!isMaximised() && !screen()->availableGeometry().contains(frameGeometry())) {
        QTimer::singleShot(0, this, [this] {
            placeOnScreen();
            placing_ = false;
        });
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        enterMenuBar();
        return;
    }
    const bool plainDigit = key >= Qt::Key_0 && key <= Qt::Key_9 &&
                            (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plainDigit && digitKey) {
        // A held key answers once.
        if (!isRepeat(*event)) {
            digitKey(key - Qt::Key_0);
        }
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void FormWindow::enterMenuBar() {
    // F10 does what Alt does: the menu bar takes the keyboard with its first item highlighted.
    // Qt's menu bar enters that mode on an Alt key pressed and released alone. (An event of the
    // Alt key holds the modifiers as they were before it, as the keyboard reports them.)
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(this, &release);
}

void FormWindow::keyReleaseEvent(QKeyEvent* event) {
    lastRelease_ = {event->key(), event->timestamp()};
    QMainWindow::keyReleaseEvent(event);
}

bool FormWindow::isRepeat(const QKeyEvent& press) const {
    // X11 repeats a held key as a release and a press at the same time; Qt marks such a pair only
    // when the press has already arrived as it reads the release, which misses some.
    return press.isAutoRepeat() ||
           (press.key() == lastRelease_.key && press.timestamp() == lastRelease_.timestamp);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closeBox) {
        closeBox();
    }
}

}  // namespace platform::qt
