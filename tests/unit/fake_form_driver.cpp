// The form contract against the widget-free toolkit that the windows' unit tests stand on.
#include <gtest/gtest.h>

#include "tests/support/fake_toolkit.h"
#include "tests/support/form_contract.h"

namespace {

using testsupport::FakeForm;

// Every FormDriver call is forwarded to the FakeForm behind the given Form. Because the contract
// suites reach the windows only through this driver, they run here with no widget library.
class FakeFormDriver : public testsupport::FormDriver {
  public:
    explicit FakeFormDriver(platform::Prompts& prompts) : toolkit_(prompts) {}

    platform::Toolkit& toolkit() override { return toolkit_; }
    bool ended() const override { return toolkit_.ended(); }
    void click(platform::Form& form, std::string_view name,
               std::chrono::milliseconds after) override {
        fake(form).click(name, after);
    }
    void pressDigit(platform::Form& form, int digit, bool autoRepeat) override {
        fake(form).pressDigit(digit, autoRepeat);
    }
    // Key values below 3 map by position to Space, Enter and Tab. Each later value picks
    // commands[value − 3], so value 5 sends Shrink. The mapping relies on the order of Key's
    // enumerators.
    void pressKey(platform::Form& form, Key key, bool autoRepeat) override {
        using enum platform::CommandKey;
        static constexpr FakeForm::Key keys[] = {FakeForm::Key::Space, FakeForm::Key::Enter,
                                                 FakeForm::Key::Tab};
        static constexpr platform::CommandKey commands[] = {Enlarge,  Enlarge, Shrink,
                                                            Previous, Next,    Close};
        const auto index = static_cast<std::size_t>(key);
        if (index < std::size(keys)) {
            fake(form).pressKey(keys[index], autoRepeat);
        } else {
            fake(form).pressCommandKey(commands[index - std::size(keys)], autoRepeat);
        }
    }
    void paste(platform::Form& form, std::string_view field, const std::string& text) override {
        fake(form).paste(field, text);
    }
    std::string focus(platform::Form& form, const platform::FormDesign&) override {
        return fake(form).focus();
    }
    bool isActive(platform::Form& form) override { return fake(form).isActive(); }
    void chooseMenuItem(platform::Form& form, const platform::FormDesign&,
                        std::string_view name) override {
        fake(form).choose(name);
    }
    void pressCloseBox(platform::Form& form) override { fake(form).pressCloseBox(); }
    Spoken spoken(platform::Form& form, std::string_view control) override {
        testsupport::FakeForm& window = fake(form);
        // An empty control name reads what is spoken for the window itself rather than for one of
        // its controls.
        return control.empty() ? window.spoken() : window.fake(control).spoken();
    }

  private:
    // The reference cast throws std::bad_cast if a form did not come from the fake toolkit.
    static FakeForm& fake(platform::Form& form) { return dynamic_cast<FakeForm&>(form); }

    testsupport::FakeToolkit toolkit_;
};

// The factory each contract test calls. It builds the driver's fake toolkit over the test's own
// prompts.
std::unique_ptr<testsupport::FormDriver> makeDriver(platform::Prompts& prompts) {
    return std::make_unique<FakeFormDriver>(prompts);
}

}  // namespace

namespace testsupport {

// Each instantiation runs every parameterised test of its suite once, with a driver from
// makeDriver.
INSTANTIATE_TEST_SUITE_P(WidgetFree, FormContract, testing::Values(&makeDriver));
INSTANTIATE_TEST_SUITE_P(WidgetFree, PracticeContract, testing::Values(&makeDriver));

}  // namespace testsupport
