#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/double_click_guard.h"
#include "platform/form.h"
#include "platform/prompts.h"
#include "platform/toolkit_base.h"
#include "tests/support/spoken.h"

namespace testsupport {

class FakeForm;
class FakeToolkit;

/// A control that only remembers its state; the student's gestures are simulated by FakeForm.
class FakeControl : public platform::Control {
  public:
    FakeControl(const platform::ControlDesign& design, FakeForm& form);

    void setVisible(bool visible) override;
    bool isVisible() const override { return visible_; }
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }
    void setEnabled(bool enabled) override;
    bool isEnabled() const { return enabled_; }
    bool isChecked() const override { return checked_; }
    void setChecked(bool checked) override;
    void onClick(std::function<void()> handler) override { click_ = std::move(handler); }
    void setAccessibleText(const std::string& name, const std::string& description) override;
    void setPicture(const platform::Picture& picture, const platform::Rect& place) override;

    /// The design row the control was made from, with the accessible texts, and an image view's
    /// picture and place, it was given since.
    const platform::ControlDesign& design() const { return design_; }
    /// What a screen reader reads of the control: its name (its caption without one) and
    /// description.
    Spoken spoken() const;

  private:
    friend class FakeForm;
    platform::ControlDesign design_;
    FakeForm& form_;
    bool visible_;
    bool enabled_ = true;
    std::string text_;
    bool checked_ = false;
    std::function<void()> click_;
};

/// A form without widgets. Gestures run handlers the way the widget library does, at the times of
/// a clock that each gesture moves on.
class FakeForm : public platform::Form {
  public:
    /// How long a student takes between two deliberate gestures.
    static constexpr std::chrono::milliseconds DeliberatePause{1000};
    /// Space and Enter click a focused push button; Tab moves the focus along the focus order.
    enum class Key { Space, Enter, Tab };

    FakeForm(const platform::FormDesign& design, FakeToolkit& toolkit, bool isMain);

    platform::Control& control(std::string_view name) override { return fake(name); }
    void setMenuItemVisible(std::string_view name, bool visible) override;
    bool isMenuItemVisible(std::string_view name) const override;
    void onMenuItem(std::string_view name, std::function<void()> handler) override;
    void setCaption(const std::string& caption) override { design_.caption = caption; }
    void onDigitKey(std::function<void(int)> handler) override { digitKey_ = std::move(handler); }
    void onCommandKey(std::function<void(platform::CommandKey)> handler) override {
        commandKey_ = std::move(handler);
    }
    void onCloseBox(std::function<void()> handler) override { closeBox_ = std::move(handler); }
    void show() override;
    void showFrom(platform::Control& opener) override;
    void hide() override;
    void close() override;
    bool isVisible() const override { return visible_; }
    void takeFocus() override { setFocus({}); }
    void setAccessibleText(const std::string& name, const std::string& description) override {
        accessibleName_ = name;
        accessibleDescription_ = description;
    }

    /// A click on an enabled control that the student can see, `after` the previous gesture:
    /// buttons run their handler; a radio button is selected (deselecting the others) and runs its
    /// handler only if it was not selected and the press is no double-click's second; a check box
    /// turns its mark over and runs its handler; a picture runs its handler unless the press is the
    /// second of a double-click whose first gave a command (platform::DoubleClickGuard).
    void click(std::string_view name, std::chrono::milliseconds after = DeliberatePause);
    /// Chooses a visible menu item, a deliberate pause after the previous gesture.
    void choose(std::string_view name);
    /// A digit key pressed; `autoRepeat` for the repeats of a held key.
    void pressDigit(int digit, bool autoRepeat = false);
    void pressKey(Key key, bool autoRepeat = false);
    /// A command key pressed; a field with the focus keeps it for itself, but for Esc (Close).
    void pressCommandKey(platform::CommandKey key, bool autoRepeat = false);
    /// Focuses a field and puts the text into it; the field keeps what the program keeps of it
    /// once it is left.
    void paste(std::string_view field, const std::string& text);
    void pressCloseBox();

    FakeControl& fake(std::string_view name);
    /// Whether the control and every parent up to the window are visible.
    bool isShowing(std::string_view name);
    /// Names of the radio buttons that are visible, in design order.
    std::vector<std::string> visibleRadioButtons() const;
    /// The control with the keyboard focus; empty when the window itself has it.
    const std::string& focus() const { return focus_; }
    /// Whether this is the active window, the one that gets the keys.
    bool isActive() const;
    /// What a screen reader reads of the window itself: its name (its caption without one) and
    /// description.
    Spoken spoken() const;
    const platform::FormDesign& design() const { return design_; }

  private:
    void run(const std::function<void()>& handler);
    void moveFocus();
    void setFocus(std::string name);
    bool isTabStop(const std::string& name);

    platform::FormDesign design_;
    FakeToolkit& toolkit_;
    bool isMain_;
    bool visible_ = false;
    std::string focus_;
    FakeControl* opener_ = nullptr;
    std::string accessibleName_;
    std::string accessibleDescription_;
    std::chrono::milliseconds time_{0};
    platform::DoubleClickGuard secondClicks_;
    std::map<std::string, std::unique_ptr<FakeControl>, std::less<>> controls_;
    std::map<std::string, bool, std::less<>> menuVisible_;
    std::map<std::string, std::function<void()>, std::less<>> menuHandlers_;
    std::function<void(int)> digitKey_;
    std::function<void(platform::CommandKey)> commandKey_;
    std::function<void()> closeBox_;
};

/// The widget library without widgets: forms are FakeForms, dialogs are the given prompts.
class FakeToolkit : public platform::ToolkitBase {
  public:
    explicit FakeToolkit(platform::Prompts& prompts) { setPrompts(prompts); }

    /// The double-click interval of the system the tests stand for.
    static constexpr std::chrono::milliseconds DoubleClickInterval{500};

    int run() override { return 0; }

    /// The forms in the order they were created.
    const std::vector<FakeForm*>& forms() const { return forms_; }
    FakeForm& form(std::string_view name) const;
    /// The active window; none before a window is shown, or once the active one is hidden.
    FakeForm* active() const { return active_; }
    void setActive(FakeForm* form) { active_ = form; }

  protected:
    std::unique_ptr<platform::Form> makeForm(const platform::FormDesign& design,
                                             bool isMain) override;
    void leaveEventLoop() override {}

  private:
    std::vector<FakeForm*> forms_;
    FakeForm* active_ = nullptr;
};

}  // namespace testsupport
