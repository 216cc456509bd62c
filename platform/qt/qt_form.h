#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/double_click_guard.h"
#include "platform/form.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_control.h"
#include "platform/qt/window_hints.h"

class QAction;

namespace platform::qt {

class QtToolkit;

/// Holds back the second press of a double-click on the option buttons and the pictures of a
/// window (platform::DoubleClickGuard), watching its menus for the input that chooses an item.
class SecondClickFilter : public QObject {
  public:
    explicit SecondClickFilter(QObject* parent);

    /// A menu item has been chosen, by the last input its menu took.
    void menuItemChosen();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    DoubleClickGuard guard_;
    std::optional<std::int64_t> lastMenuInput_;
};

/// A form built from its design table over Qt widgets.
class QtForm : public Form {
  public:
    QtForm(const FormDesign& design, QtToolkit& toolkit, bool isMain);
    ~QtForm() override;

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
    bool isVisible() const override { return window_->isVisible(); }
    void takeFocus() override { window_->takeFocusItself(false); }
    void setAccessibleText(const std::string& name, const std::string& description) override;

    FormWindow* window() const { return window_.get(); }

  private:
    void buildMenu(const FormDesign& design);
    void buildControls(const FormDesign& design);
    void applyTabOrder(const FormDesign& design);
    void filterSecondClicks();
    QAction* menuItem(std::string_view name) const;
    void paintBeforeTheEventLoop();
    void giveFocusToOpener();

    QtToolkit& toolkit_;
    bool isMain_;
    FrameHints frameHints_;
    bool placed_ = false;
    QWidget* firstFocus_ = nullptr;
    QPointer<QWidget> opener_;  ///< The control of another window that showed this one.
    std::function<void()> closeBoxHandler_;
    std::unique_ptr<FormWindow> window_;
    QWidget* client_ = nullptr;  ///< Owned by the window, in its scroll area.
    std::map<std::string, std::unique_ptr<QtControl>, std::less<>> controls_;
    std::map<std::string, QAction*, std::less<>> menuItems_;
    SecondClickFilter* secondClicks_ = nullptr;  ///< Owned by the window.
};

}  // namespace platform::qt
