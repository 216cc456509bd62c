#include "platform/qt/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "platform/placement.h"
#include "platform/qt/screen_place.h"
#include "platform/qt/window_hints.h"

namespace platform::qt {
namespace {

// The work area in Qt's pixels, as many as the screen's own pixels surely hold: at a scale of
// 1.5, Qt gives a screen 1024 pixels wide 683 of its own, a pixel more than it holds.
QSize wholeRoom(const QScreen& screen) {
    const qreal ratio = screen.devicePixelRatio();
    const QSize area = screen.availableGeometry().size();
    auto whole = [ratio](int length) {
        return static_cast<int>(std::floor(std::floor(length * ratio) / ratio));
    };
    return {whole(area.width()), whole(area.height())};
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
    // menuBar() would give a window without a menu an empty bar.
    const int menuHeight = menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0;
    return client_->size() + QSize(0, menuHeight);
}

QMargins FormWindow::frame() {
    if (const QWindow* handle = windowHandle()) {
        if (const QMargins own = handle->frameMargins(); !own.isNull()) {
            return own;
        }
    }
    // Not framed yet: what the window manager says the frame will be, asked once.
    if (!expectedFrame_) {
        expectedFrame_ = expectedFrame(*this);
    }
    return *expectedFrame_;
}

QSize FormWindow::fittedSize() {
    const QSize design = designSize();
    const QSize room = wholeRoom(*screen()).shrunkBy(frame());
    const Size fitted =
        fitIntoArea({design.width(), design.height()}, {room.width(), room.height()},
                    style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    return {fitted.w, fitted.h};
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
    qt::placeOnScreen(*this, 2, frame());
}

std::optional<CommandKey> commandKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool control = (modifiers & ~Qt::ShiftModifier) == Qt::ControlModifier;
    const int key = event.key();
    if ((key == Qt::Key_Plus || key == Qt::Key_Equal) && control) {
        return CommandKey::Enlarge;
    }
    if (key == Qt::Key_Minus && control) {
        return CommandKey::Shrink;
    }
    if (key == Qt::Key_Left && modifiers == Qt::NoModifier) {
        return CommandKey::Previous;
    }
    if (key == Qt::Key_Right && modifiers == Qt::NoModifier) {
        return CommandKey::Next;
    }
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        return CommandKey::Close;
    }
    return std::nullopt;
}

void FormWindow::onCommandKey(std::function<void(CommandKey)> handler) {
    // Watched before any control of the window, some of which would take the arrows for focus.
    if (!commandKey_) {
        qApp->installEventFilter(this);
    }
    commandKey_ = std::move(handler);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!key || widget == nullptr || widget->window() != this) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    const std::optional<CommandKey> command = commandKeyOf(keyEvent);
    // The menu bar keeps its own keys; a field its own too, all but Esc.
    QWidget* focus = QApplication::focusWidget();
    const bool inMenuBar =
        qobject_cast<QMenuBar*>(focus) != nullptr || qobject_cast<QMenuBar*>(widget) != nullptr;
    const bool inField = qobject_cast<QLineEdit*>(focus) != nullptr;
    if (!command || inMenuBar || (inField && *command != CommandKey::Close)) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyRelease) {
        lastRelease_ = {keyEvent.key(), keyEvent.timestamp()};
    } else if (!isRepeat(keyEvent)) {
        commandKey_(*command);
    }
    return true;
}

void FormWindow::takeFocusItself(bool readAgain) {
    if (!readAgain && (hasFocus() || client_->hasFocus())) {
        return;
    }
    focusedItself_ = focusedItself_ == this ? client_ : static_cast<QWidget*>(this);
    focusedItself_->setFocus(Qt::OtherFocusReason);
}

void FormWindow::setAccessibleText(const QString& name, const QString& description) {
    for (QWidget* itself : {static_cast<QWidget*>(this), client_}) {
        itself->setAccessibleName(name);
        itself->setAccessibleDescription(description);
    }
    // The screen readers of this system do not speak a changed name: the window is read again as
    // it takes the focus anew.
    if (hasFocus() || client_->hasFocus()) {
        takeFocusItself(true);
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
    // when the press has already arrived as it reads the release, which misses some. A key that a
    // screen reader's bus has seen first comes again without a time (0): two presses of one key
    // are then two presses.
    return press.isAutoRepeat() || (press.timestamp() != 0 && press.key() == lastRelease_.key &&
                                    press.timestamp() == lastRelease_.timestamp);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closeBox) {
        closeBox();
    }
}

}  // namespace platform::qt
