/*
 * Builds a form's Qt window from its design in a fixed order: the menu, the controls, the
 * second-click filter and then the tab order, because each step looks up what an earlier one made.
 * SecondClickFilter watches the menus, option buttons and pictures. It notes the time of the last
 * menu input and holds back a left press that the guard does not accept. Every handler the form
 * hands out runs through runHandler with the toolkit's prompts. Showing places the window once,
 * sets its frame hints again each time and gives it the keyboard; hiding an active form hands the
 * focus back to the control that opened it.
 */
#include "platform/qt/qt_form.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyleHints>
#include <QWindow>

#include "platform/event_handler.h"
#include "platform/named.h"
#include "platform/qt/font.h"
#include "platform/qt/image_view.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/qt/window_hints.h"

namespace platform::qt {

SecondClickFilter::SecondClickFilter(QObject* parent)
    : QObject(parent), guard_(QGuiApplication::styleHints()->mouseDoubleClickInterval()) {}

// Only a chosen leaf item calls this. It hands the guard the time of the menu input seen last, and
// nothing before any menu input has been seen.
void SecondClickFilter::menuItemChosen() {
    if (lastMenuInput_) {
        guard_.commandGiven(*lastMenuInput_);
    }
}

// Returning true swallows the event; events on a menu or the menu bar are only noted and always
// pass.
bool SecondClickFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (qobject_cast<QMenu*>(watched) != nullptr || qobject_cast<QMenuBar*>(watched) != nullptr) {
        // A menu chooses an item on the release of the mouse button or on a key.
        if (type == QEvent::MouseButtonRelease || type == QEvent::KeyPress) {
            // The release or key comes before the item's triggered signal, so menuItemChosen finds
            // this time already stored.
            lastMenuInput_ =
                static_cast<std::int64_t>(static_cast<QInputEvent*>(event)->timestamp());
        }
        return false;
    }
    // Only a single or double press can be held back; releases and every other event pass.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    const auto time = static_cast<std::int64_t>(mouse->timestamp());
    // A press on an option button that is already selected always passes; on an unselected one,
    // the guard decides.
    if (const auto* radio = qobject_cast<QRadioButton*>(watched)) {
        return !radio->isChecked() && !guard_.acceptRadioPress(time);
    }
    // Any other watched widget passes, unless it is a picture whose press the guard turns away.
    return dynamic_cast<ImageView*>(watched) != nullptr && !guard_.acceptPicturePress(time);
}

QtForm::QtForm(const FormDesign& design, QtToolkit& toolkit, bool isMain)
    : toolkit_(toolkit),
      isMain_(isMain),
      frameHints_{.maximisableWithoutResizing = !design.resizable,
                  .taskBarEntry = design.onTaskBar},
      window_(std::make_unique<FormWindow>()) {
    window_->setObjectName(QString::fromStdString(design.name));
    window_->setWindowTitle(QString::fromStdString(design.caption));
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window_->setPalette(palette);

    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("client"));
    client_->setFont(resolveFont(design.font));
    client_->setFixedSize(design.clientWidth, design.clientHeight);
    window_->setClient(client_, design.resizable);

    // Made before buildMenu and filterSecondClicks, which install it; its parent is the window,
    // which deletes it.
    secondClicks_ = new SecondClickFilter(window_.get());
    buildMenu(design);
    buildControls(design);
    filterSecondClicks();
    applyTabOrder(design);
    window_->fitScreen();
    // The form's own handler runs first. Then the main form ends the program, and any other form
    // is only hidden so it can be shown again.
    window_->closeBox = [this] {
        runHandler(toolkit_.prompts(), closeBoxHandler_);
        if (isMain_) {
            toolkit_.endProgram();
        } else {
            hide();
        }
    };
}

QtForm::~QtForm() = default;

void QtForm::buildMenu(const FormDesign& design) {
    if (!design.menu.empty()) {
        window_->menuBar()->installEventFilter(secondClicks_);
    }
    std::map<std::string, QMenu*, std::less<>> submenus;
    // An item with children becomes a submenu; the whole menu is scanned once for each item.
    auto hasItems = [&](const std::string& name) {
        return std::any_of(design.menu.begin(), design.menu.end(),
                           [&](const MenuItemDesign& item) { return item.parent == name; });
    };
    for (const MenuItemDesign& item : design.menu) {
        const QString caption = QString::fromStdString(item.caption);
        QAction* action = nullptr;
        if (hasItems(item.name)) {
            // submenus.at throws std::out_of_range unless the parent was listed earlier as an item
            // with children.
            QMenu* submenu = item.parent.empty() ? window_->menuBar()->addMenu(caption)
                                                 : submenus.at(item.parent)->addMenu(caption);
            submenu->setObjectName(QString::fromStdString(item.name));
            submenu->installEventFilter(secondClicks_);
            submenus.emplace(item.name, submenu);
            action = submenu->menuAction();
        } else {
            action = item.parent.empty() ? window_->menuBar()->addAction(caption)
                                         : submenus.at(item.parent)->addAction(caption);
            // Only leaf items report a choice to the filter; a submenu's action opens its menu
            // instead.
            QObject::connect(action, &QAction::triggered, secondClicks_,
                             [filter = secondClicks_] { filter->menuItemChosen(); });
        }
        action->setObjectName(QString::fromStdString(item.name));
        action->setVisible(item.visible);
        // emplace keeps the first entry under a name, so a later item with the same name cannot be
        // looked up.
        menuItems_.emplace(item.name, action);
    }
}

void QtForm::buildControls(const FormDesign& design) {
    for (const ControlDesign& row : design.controls) {
        // Qt tells a screen reader a control's group by its parent widget: a control of a group
        // lies in its frame, where it keeps its design place. The option buttons so remain one
        // exclusive group, all of them children of one frame.
        const std::string& parentName = row.group.empty() ? row.parent : row.group;
        // The named group or parent must be a control built earlier in the design, or controls_.at
        // throws.
        QWidget* parent = parentName.empty() ? client_ : controls_.at(parentName)->widget();
        controls_.emplace(row.name, std::make_unique<QtControl>(row, parent, toolkit_));
    }
}

void QtForm::filterSecondClicks() {
    for (const auto& [name, control] : controls_) {
        QWidget* widget = control->widget();
        if (qobject_cast<QRadioButton*>(widget) != nullptr ||
            dynamic_cast<ImageView*>(widget) != nullptr) {
            widget->installEventFilter(secondClicks_);
        }
    }
}

void QtForm::applyTabOrder(const FormDesign& design) {
    if (!design.tabOrder.empty()) {
        // This control takes the focus on every show; an empty tab order leaves Qt's own order and
        // no first focus.
        firstFocus_ = controls_.at(design.tabOrder.front())->widget();
    }
    for (std::size_t i = 1; i < design.tabOrder.size(); ++i) {
        // Links each neighbouring pair, so a list A, B, C puts B after A and C after B.
        QWidget::setTabOrder(controls_.at(design.tabOrder[i - 1])->widget(),
                             controls_.at(design.tabOrder[i])->widget());
    }
}

Control& QtForm::control(std::string_view name) {
    return *namedEntry(controls_, name, "control");
}

QAction* QtForm::menuItem(std::string_view name) const {
    return namedEntry(menuItems_, name, "menu item");
}

void QtForm::setMenuItemVisible(std::string_view name, bool visible) {
    menuItem(name)->setVisible(visible);
}

bool QtForm::isMenuItemVisible(std::string_view name) const {
    return menuItem(name)->isVisible();
}

void QtForm::onMenuItem(std::string_view name, std::function<void()> handler) {
    // Each call adds one more connection, so several handlers on one item all run, in the order
    // they were added.
    QObject::connect(
        menuItem(name), &QAction::triggered, window_.get(),
        [this, handler = std::move(handler)] { runHandler(toolkit_.prompts(), handler); });
}

void QtForm::onDigitKey(std::function<void(int digit)> handler) {
    window_->digitKey = [this, handler = std::move(handler)](int digit) {
        runHandler(toolkit_.prompts(), [&] { handler(digit); });
    };
}

void QtForm::onCommandKey(std::function<void(CommandKey)> handler) {
    window_->onCommandKey([this, handler = std::move(handler)](CommandKey key) {
        runHandler(toolkit_.prompts(), [&] { handler(key); });
    });
}

void QtForm::onCloseBox(std::function<void()> handler) {
    // The close-box lambda reads this only when it runs, so a handler set after construction still
    // counts.
    closeBoxHandler_ = std::move(handler);
}

void QtForm::show() {
    if (window_->isVisible()) {
        return;  // stays where it is, in the stacking of windows too
    }
    // The window is placed only on its first show; later shows keep the place where it was left.
    if (!placed_) {
        window_->placeOnScreen();
    }
    // The window manager drops a hidden window's state: the hints go with every showing.
    setFrameHints(*window_, frameHints_);
    window_->show();
    // The window takes the keyboard, which a window manager does not always give a new window.
    window_->raise();
    window_->activateWindow();
    if (firstFocus_ != nullptr) {
        firstFocus_->setFocus(Qt::TabFocusReason);
    }
    // Only the main form's first show waits for its window to be painted.
    if (isMain_ && !placed_) {
        paintBeforeTheEventLoop();
    }
    placed_ = true;
}

void QtForm::showFrom(Control& opener) {
    // dynamic_cast to a reference throws std::bad_cast unless the opener is a QtControl.
    opener_ = dynamic_cast<QtControl&>(opener).widget();
    show();
}

void QtForm::hide() {
    // Read before hiding, because a hidden window is no longer active.
    const bool active = window_->isActiveWindow();
    window_->hide();
    if (active && opener_ != nullptr) {
        giveFocusToOpener();
    }
}

void QtForm::giveFocusToOpener() {
    // Nothing happens when the opener's window is not a form window or is hidden. A hidden or
    // disabled opener leaves the focus with its window.
    auto* window = dynamic_cast<FormWindow*>(opener_->window());
    if (window == nullptr || !window->isVisible()) {
        return;
    }
    window->activateWindow();
    if (opener_->isVisible() && opener_->isEnabled()) {
        opener_->setFocus(Qt::OtherFocusReason);
    } else {
        window->takeFocusItself(false);
    }
}

void QtForm::paintBeforeTheEventLoop() {
    // The main window is shown while the rest of start-up (the pictures of the test window) still
    // runs, so it is painted at once rather than when the event loop starts. Input waits.
    constexpr int MaxWaitMs = 500;
    QElapsedTimer waited;
    waited.start();
    QWindow* handle = window_->windowHandle();
    // Waits at most 500 ms for exposure, handling queued events for up to 10 ms at a time without
    // user input; with no native handle there is no wait.
    while (handle != nullptr && !handle->isExposed() && waited.elapsed() < MaxWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    }
    // One more pass runs the paint that the exposure queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtForm::setCaption(const std::string& caption) {
    window_->setWindowTitle(QString::fromStdString(caption));
}

void QtForm::setAccessibleText(const std::string& name, const std::string& description) {
    window_->setAccessibleText(QString::fromStdString(name), QString::fromStdString(description));
}

void QtForm::close() {
    // hide() is not called here, so the opener does not get the focus back and no close-box
    // handler runs.
    window_->hide();
    if (isMain_) {
        toolkit_.endProgram();
    }
}

}  // namespace platform::qt
