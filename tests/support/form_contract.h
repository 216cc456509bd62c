#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/design.h"
#include "platform/form.h"
#include "platform/prompts.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/spoken.h"

namespace testsupport {

/// The student's gestures on the forms of one backend, as the form contract's tests make them.
class FormDriver {
  public:
    /// The last six are the command keys: Ctrl + "=" (main row), Ctrl + keypad "+", Ctrl + "-".
    enum class Key { Space, Enter, Tab, CtrlEqual, CtrlKeypadPlus, CtrlMinus, Left, Right, Escape };
    using Spoken = testsupport::Spoken;

    virtual ~FormDriver() = default;

    /// The backend's toolkit, its dialogs being the prompts the driver was made with.
    virtual platform::Toolkit& toolkit() = 0;
    /// Whether the program has been asked to end.
    virtual bool ended() const = 0;
    /// A mouse click on the middle of a visible control, `after` the driver's previous click.
    virtual void click(platform::Form& form, std::string_view name,
                       std::chrono::milliseconds after) = 0;
    /// A digit key pressed while the window has the focus; `autoRepeat` for a held key's repeats.
    virtual void pressDigit(platform::Form& form, int digit, bool autoRepeat) = 0;
    /// A key pressed and released where the keyboard focus is; `autoRepeat` for a held key's
    /// repeats, which come without their release.
    virtual void pressKey(platform::Form& form, Key key, bool autoRepeat = false) = 0;
    /// Focuses a field and puts text into it as a paste does, without leaving it.
    virtual void paste(platform::Form& form, std::string_view field, const std::string& text) = 0;
    /// The design name of the control with the keyboard focus; empty when the window has it.
    virtual std::string focus(platform::Form& form, const platform::FormDesign& design) = 0;
    /// Whether the window is (or, within a moment, becomes) the active window, the one that gets
    /// the keys, without the driver activating it.
    virtual bool isActive(platform::Form& form) = 0;
    /// Chooses a visible item of the menu bar, as a click on it would, a deliberate pause after
    /// the driver's previous gesture; the clicks after it are timed from it.
    virtual void chooseMenuItem(platform::Form& form, const platform::FormDesign& design,
                                std::string_view name) = 0;
    /// The close box of the window's frame.
    virtual void pressCloseBox(platform::Form& form) = 0;
    /// What the system's accessibility interface gives a screen reader of the window itself
    /// (`control` empty) or of one of its controls.
    virtual Spoken spoken(platform::Form& form, std::string_view control) = 0;
};

/// Makes a backend's driver whose toolkit shows its dialogs through `prompts`.
using FormDriverFactory = std::unique_ptr<FormDriver> (*)(platform::Prompts& prompts);

/// Two buttons and a field around two sets of four option buttons in the same places, the second
/// set hidden, as the test window has them, and a picture; a menu with an item that starts hidden.
/// The field and the first option button have a name and a description for a screen reader.
platform::FormDesign contractDesign();

/// The form contract's tests, over the driver of the backend the test program instantiates them
/// with: INSTANTIATE_TEST_SUITE_P(Qt, FormContract, testing::Values(&makeQtDriver)).
class FormContract : public testing::TestWithParam<FormDriverFactory> {
  protected:
    FormContract();

    platform::Control& control(const std::string& name) { return form->control(name); }
    void click(const std::string& name,
               std::chrono::milliseconds after = std::chrono::milliseconds(1000)) {
        driver->click(*form, name, after);
    }
    std::string focus() { return driver->focus(*form, design); }
    /// Shows or hides the option buttons of set 1 (RadioButton1-4) or 2 (RadioButton5-8).
    void showSet(int set, bool visible);

    ScriptedPrompts prompts;
    std::unique_ptr<FormDriver> driver;
    platform::FormDesign design;
    std::unique_ptr<platform::Form> form;
    std::vector<int> selections;  ///< The option buttons whose handler ran, in order.
};

/// The practice window's tests, over the whole program on a backend's driver
/// (tests/unit/practice_contract_test.cpp), instantiated as FormContract is.
class PracticeContract : public testing::TestWithParam<FormDriverFactory> {};

}  // namespace testsupport
