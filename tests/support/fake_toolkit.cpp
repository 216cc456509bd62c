/*
 * Stands in for the widget library in unit tests. FakeToolkit makes FakeForms and records which
 * one is active. Each FakeForm owns one FakeControl per design row, and its gestures (click,
 * choose, the key presses, paste) first check what the student could see, then move the form's own
 * clock and run handlers through platform::runHandler. Controls hold only state and reach back to
 * their form for the focus and the radio group. Hiding or disabling the focused control gives the
 * focus to the window. Hiding an active form hands activity and focus back to the form and control
 * that opened it.
 */
#include "tests/support/fake_toolkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/event_handler.h"
#include "platform/named.h"

namespace testsupport {

FakeControl::FakeControl(const platform::ControlDesign& design, FakeForm& form)
    : design_(design), form_(form), visible_(design.visible), text_(design.caption) {}

void FakeControl::setVisible(bool visible) {
    // A control hidden while it has the focus hands the focus to the window itself, not to the
    // next tab stop.
    if (!visible && form_.focus() == design_.name) {
        form_.takeFocus();
    }
    visible_ = visible;
}

void FakeControl::setAccessibleText(const std::string& name, const std::string& description) {
    design_.accessibleName = name;
    design_.accessibleDescription = description;
}

void FakeControl::setPicture(const platform::Picture& picture, const platform::Rect& place) {
    // Only image views keep a picture; every other kind ignores the call.
    if (design_.kind == platform::ControlKind::Image) {
        design_.picture = picture;
        design_.place = place;
    }
}

void FakeControl::setEnabled(bool enabled) {
    if (!enabled && form_.focus() == design_.name) {
        form_.takeFocus();
    }
    enabled_ = enabled;
}

void FakeControl::setChecked(bool checked) {
    // Checking a radio button first clears every radio button of the design, this one included, so
    // at most one stays checked; unchecking touches no other button.
    if (checked && design_.kind == platform::ControlKind::RadioButton) {
        // All radio buttons of a window are one group, hidden ones included.
        for (const auto& row : form_.design().controls) {
            if (row.kind == platform::ControlKind::RadioButton) {
                form_.fake(row.name).checked_ = false;
            }
        }
    }
    checked_ = checked;
}

Spoken FakeControl::spoken() const {
    // Without an accessible name the current text is read, not the design caption.
    return {design_.accessibleName.empty() ? text_ : design_.accessibleName,
            design_.accessibleDescription};
}

Spoken FakeForm::spoken() const {
    return {accessibleName_.empty() ? design_.caption : accessibleName_, accessibleDescription_};
}

FakeForm::FakeForm(const platform::FormDesign& design, FakeToolkit& toolkit, bool isMain)
    : design_(design),
      toolkit_(toolkit),
      isMain_(isMain),
      secondClicks_(FakeToolkit::DoubleClickInterval.count()) {
    for (const auto& row : design_.controls) {
        // Controls are keyed by design name; with a duplicate name emplace keeps the first row.
        controls_.emplace(row.name, std::make_unique<FakeControl>(row, *this));
    }
    for (const auto& item : design_.menu) {
        menuVisible_[item.name] = item.visible;
    }
}

FakeControl& FakeForm::fake(std::string_view name) {
    return *platform::namedEntry(controls_, name, "control");
}

void FakeForm::setMenuItemVisible(std::string_view name, bool visible) {
    // at throws std::out_of_range for a name not in the design's menu, so no item is ever added
    // here.
    menuVisible_.at(std::string(name)) = visible;
}

bool FakeForm::isMenuItemVisible(std::string_view name) const {
    return menuVisible_.at(std::string(name));
}

void FakeForm::onMenuItem(std::string_view name, std::function<void()> handler) {
    // The lookup only makes an unknown item throw before a handler is stored.
    menuVisible_.at(std::string(name));
    menuHandlers_[std::string(name)] = std::move(handler);
}

void FakeForm::show() {
    // Showing a visible form again leaves its focus and the active window as they are.
    if (visible_) {
        return;
    }
    visible_ = true;
    toolkit_.setActive(this);
    if (!design_.tabOrder.empty()) {
        // Each fresh show focuses the first entry of the focus order, without checking whether it
        // can take the focus.
        setFocus(design_.tabOrder.front());
    }
}

void FakeForm::showFrom(platform::Control& opener) {
    // Throws std::bad_cast when opener is not a FakeControl.
    opener_ = &dynamic_cast<FakeControl&>(opener);
    show();
}

void FakeForm::hide() {
    visible_ = false;
    // Hiding a form that is not active changes neither the active window nor any focus.
    if (!isActive()) {
        return;
    }
    toolkit_.setActive(nullptr);
    // Activity returns to the opener's form only if that form is still visible, otherwise no
    // window is active; the opener regains the focus if visible, else the window does.
    if (opener_ != nullptr && opener_->form_.visible_) {
        toolkit_.setActive(&opener_->form_);
        opener_->form_.setFocus(opener_->isVisible() ? opener_->design_.name : "");
    }
}

bool FakeForm::isActive() const {
    return toolkit_.active() == this;
}

void FakeForm::close() {
    hide();
    if (isMain_) {
        // Only the main form ends the program; any other form is just hidden.
        toolkit_.endProgram();
    }
}

bool FakeForm::isShowing(std::string_view name) {
    // Walks up parent names until a control with no parent; any hidden control on the way decides
    // false, and at the top the form's own visibility decides.
    for (FakeControl* control = &fake(name);;) {
        if (!control->isVisible()) {
            return false;
        }
        if (control->design().parent.empty()) {
            return visible_;
        }
        control = &fake(control->design().parent);
    }
}

std::vector<std::string> FakeForm::visibleRadioButtons() const {
    std::vector<std::string> names;
    for (const auto& row : design_.controls) {
        if (row.kind == platform::ControlKind::RadioButton && controls_.at(row.name)->isVisible()) {
            names.push_back(row.name);
        }
    }
    return names;
}

void FakeForm::run(const std::function<void()>& handler) {
    platform::runHandler(toolkit_.prompts(), handler);
}

void FakeForm::click(std::string_view name, std::chrono::milliseconds after) {
    ASSERT_TRUE(isShowing(name)) << name << " is not visible to the student";
    FakeControl& control = fake(name);
    ASSERT_TRUE(control.isEnabled()) << name << " is disabled";
    // The clock moves before the double-click checks, so after is the gap since the previous
    // gesture.
    time_ += after;
    if (control.design().kind == platform::ControlKind::RadioButton) {
        // A press on the checked button, or one the guard takes as a double-click's second, does
        // nothing: no check, no focus, no handler.
        if (control.isChecked() || !secondClicks_.acceptRadioPress(time_.count())) {
            return;
        }
        control.setChecked(true);
    } else if (control.design().kind == platform::ControlKind::Image &&
               !secondClicks_.acceptPicturePress(time_.count())) {
        return;
    } else if (control.design().kind == platform::ControlKind::CheckBox) {
        // The mark turns over before the handler runs, so the handler sees the new state.
        control.setChecked(!control.isChecked());
    }
    // Pictures never take the focus; every other clicked kind does.
    if (control.design().kind != platform::ControlKind::Image) {
        setFocus(std::string(name));
    }
    run(control.click_);
}

void FakeForm::setFocus(std::string name) {
    // Leaving an edit field, for another control or for the window, passes it to
    // platform::keepEnteredText; refocusing the same field does not.
    if (!focus_.empty() && focus_ != name &&
        fake(focus_).design().kind == platform::ControlKind::Edit) {
        platform::keepEnteredText(fake(focus_));
    }
    focus_ = std::move(name);
}

void FakeForm::paste(std::string_view field, const std::string& text) {
    ASSERT_TRUE(isShowing(field)) << field << " is not visible to the student";
    setFocus(std::string(field));
    // Focus moves first so that an edit field being left is handled before the new text arrives.
    fake(field).setText(text);
}

void FakeForm::choose(std::string_view name) {
    ASSERT_TRUE(visible_ && isMenuItemVisible(name)) << name << " is not visible to the student";
    for (const auto& item : design_.menu) {
        if (item.name == name && !item.parent.empty()) {
            ASSERT_TRUE(isMenuItemVisible(item.parent)) << item.parent << " is hidden";
        }
    }
    // A menu choice is a deliberate pause after the last gesture and is reported to the guard as a
    // command, so a quick picture click after it is taken as a double-click's second.
    time_ += DeliberatePause;
    secondClicks_.commandGiven(time_.count());
    // An item without a handler is chosen and nothing runs.
    auto handler = menuHandlers_.find(name);
    if (handler != menuHandlers_.end()) {
        run(handler->second);
    }
}

void FakeForm::pressDigit(int digit, bool autoRepeat) {
    // Only fresh presses run the handler; repeats of a held key are dropped.
    if (digitKey_ && !autoRepeat) {
        run([&] { digitKey_(digit); });
    }
}

void FakeForm::pressCommandKey(platform::CommandKey key, bool autoRepeat) {
    const bool inField =
        !focus_.empty() && fake(focus_).design().kind == platform::ControlKind::Edit;
    // With an edit field focused only Close gets through to the handler.
    if (commandKey_ && !autoRepeat && (!inField || key == platform::CommandKey::Close)) {
        run([&] { commandKey_(key); });
    }
}

void FakeForm::pressKey(Key key, bool autoRepeat) {
    // Tab moves the focus even when auto-repeated and when the window has the focus.
    if (key == Key::Tab) {
        moveFocus();
        return;
    }
    if (autoRepeat || focus_.empty()) {
        return;
    }
    FakeControl& control = fake(focus_);
    // Space and Enter both click a focused button; a check box turns over on Space alone; other
    // kinds ignore these keys.
    if (control.design().kind == platform::ControlKind::Button) {
        run(control.click_);
    } else if (control.design().kind == platform::ControlKind::CheckBox && key == Key::Space) {
        control.setChecked(!control.isChecked());
        run(control.click_);
    }
}

bool FakeForm::isTabStop(const std::string& name) {
    const FakeControl& control = fake(name);
    if (!control.isEnabled()) {
        return false;
    }
    switch (control.design().kind) {
        case platform::ControlKind::Button:
        case platform::ControlKind::Edit:
        case platform::ControlKind::CheckBox:
            return isShowing(name);
        case platform::ControlKind::RadioButton:
            // Only the checked radio button is a stop, so a group with none selected is skipped
            // whole.
            return isShowing(name) && control.isChecked();
        default:
            return false;
    }
}

void FakeForm::moveFocus() {
    const std::vector<std::string>& order = design_.tabOrder;
    const auto at = std::find(order.begin(), order.end(), focus_);
    // With the focus not in the order, for example on the window, from is the last index, so the
    // first step lands on order[0]; an empty order runs no step and leaves the focus.
    const std::size_t from = at == order.end() ? order.size() - 1 : at - order.begin();
    for (std::size_t step = 1; step <= order.size(); ++step) {
        // Steps 1 to size visit each entry once and wrap round: with 12 entries and from 11, step
        // 1 gives index 0; the last step returns to the current entry, so a lone stop keeps the
        // focus.
        const std::string& next = order[(from + step) % order.size()];
        if (isTabStop(next)) {
            setFocus(next);
            return;
        }
    }
}

void FakeForm::pressCloseBox() {
    // The close-box handler runs before the form hides; then, as in close, the main form ends the
    // program.
    run(closeBox_);
    hide();
    if (isMain_) {
        toolkit_.endProgram();
    }
}

std::unique_ptr<platform::Form> FakeToolkit::makeForm(const platform::FormDesign& design,
                                                      bool isMain) {
    auto form = std::make_unique<FakeForm>(design, *this, isMain);
    // The toolkit keeps only raw pointers; the caller owns each form, which must outlive any
    // lookup through form().
    forms_.push_back(form.get());
    return form;
}

FakeForm& FakeToolkit::form(std::string_view name) const {
    for (FakeForm* form : forms_) {
        if (form->design().name == name) {
            return *form;
        }
    }
    // An unknown name throws instead of returning a null reference.
    throw std::out_of_range("no form " + std::string(name));
}

}  // namespace testsupport
