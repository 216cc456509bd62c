#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/prompts.h"
#include "platform/toolkit_base.h"

namespace testsupport {

class FakeForm;

/// A control that only remembers its state; the student's gestures are simulated by FakeForm.
class FakeControl : public platform::Control {
  public:
    FakeControl(const platform::ControlDesign& design, FakeForm& form);

    void setVisible(bool visible) override;
    bool isVisible() const override { return visible_; }
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }
    bool isChecked() const override { return checked_; }
    void setChecked(bool checked) override;
    void onClick(std::function<void()> handler) override { click_ = std::move(handler); }

    const platform::ControlDesign& design() const { return design_; }

  private:
    friend class FakeForm;
    platform::ControlDesign design_;
    FakeForm& form_;
    bool visible_;
    std::string text_;
    bool checked_ = false;
    std::function<void()> click_;
};

/// A form without widgets. Gestures run handlers the way the widget library does.
class FakeForm : public platform::Form {
  public:
    FakeForm(const platform::FormDesign& design, platform::ToolkitBase& toolkit, bool isMain);

    platform::Control& control(std::string_view name) override { return fake(name); }
    void setMenuItemVisible(std::string_view name, bool visible) override;
    bool isMenuItemVisible(std::string_view name) const override;
    void onMenuItem(std::string_view name, std::function<void()> handler) override;
    void onDigitKey(std::function<void(int)> handler) override { digitKey_ = std::move(handler); }
    void onCloseBox(std::function<void()> handler) override { closeBox_ = std::move(handler); }
    void show() override { visible_ = true; }
    void hide() override { visible_ = false; }
    void close() override;
    bool isVisible() const override { return visible_; }
    /// The window itself takes the keyboard focus, as when the focused control is hidden.
    void focusWindow() { focus_.clear(); }

    /// A click on a control that the student can see: buttons run their handler; a radio button
    /// is selected (deselecting the others) and runs its handler only if it was not selected.
    void click(std::string_view name);
    /// Chooses a visible menu item.
    void choose(std::string_view name);
    void pressDigit(int digit);
    void pressCloseBox();

    FakeControl& fake(std::string_view name);
    /// Whether the control and every parent up to the window are visible.
    bool isShowing(std::string_view name);
    /// Names of the radio buttons that are visible, in design order.
    std::vector<std::string> visibleRadioButtons() const;
    /// The control with the keyboard focus; empty when the window itself has it.
    const std::string& focus() const { return focus_; }
    const platform::FormDesign& design() const { return design_; }

  private:
    void run(const std::function<void()>& handler);

    platform::FormDesign design_;
    platform::ToolkitBase& toolkit_;
    bool isMain_;
    bool visible_ = false;
    std::string focus_;
    std::map<std::string, std::unique_ptr<FakeControl>, std::less<>> controls_;
    std::map<std::string, bool, std::less<>> menuVisible_;
    std::map<std::string, std::function<void()>, std::less<>> menuHandlers_;
    std::function<void(int)> digitKey_;
    std::function<void()> closeBox_;
};

/// The widget library without widgets: forms are FakeForms, dialogs are the given prompts.
class FakeToolkit : public platform::ToolkitBase {
  public:
    explicit FakeToolkit(platform::Prompts& prompts) { setPrompts(prompts); }

    int run() override { return 0; }

    /// The forms in the order they were created.
    const std::vector<FakeForm*>& forms() const { return forms_; }
    FakeForm& form(std::string_view name) const;

  protected:
    std::unique_ptr<platform::Form> makeForm(const platform::FormDesign& design,
                                             bool isMain) override;
    void leaveEventLoop() override {}

  private:
    std::vector<FakeForm*> forms_;
};

}  // namespace testsupport
