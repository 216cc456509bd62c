#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/form.h"
#include "platform/qt/qt_control.h"

class QAction;

namespace platform::qt {

class QtToolkit;

/// The top-level window of a form: a fixed client area below an optional menu bar.
class FormWindow : public QMainWindow {
  public:
    std::function<void(int)> digitKey;
    std::function<void()> closeBox;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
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
    void onDigitKey(std::function<void(int digit)> handler) override;
    void onCloseBox(std::function<void()> handler) override;
    void show() override;
    void hide() override { window_->hide(); }
    void close() override;
    bool isVisible() const override { return window_->isVisible(); }

    FormWindow* window() const { return window_.get(); }

  private:
    void buildMenu(const FormDesign& design);
    void buildControls(const FormDesign& design);
    void applyTabOrder(const FormDesign& design);
    void fixClientSize(const FormDesign& design);
    QAction* menuItem(std::string_view name) const;
    void paintBeforeTheEventLoop();

    QtToolkit& toolkit_;
    bool isMain_;
    bool placed_ = false;
    QWidget* firstFocus_ = nullptr;
    std::function<void()> closeBoxHandler_;
    std::unique_ptr<FormWindow> window_;
    std::map<std::string, std::unique_ptr<QtControl>, std::less<>> controls_;
    std::map<std::string, QAction*, std::less<>> menuItems_;
};

}  // namespace platform::qt
