#pragma once

#include <memory>

#include "platform/form.h"

namespace ui {

/// The welcome window Form2: the title picture and the button "Далее ". The application's main
/// window.
class TForm2 {
  public:
    explicit TForm2(platform::Toolkit& toolkit);

    /// The window that "Далее " leads to.
    void leadTo(platform::Form& testWindow) { testWindow_ = &testWindow; }

    /// "Далее ": the welcome window gives way to the test window.
    void Button1Click();

    platform::Form& form() { return *form_; }

  private:
    std::unique_ptr<platform::Form> form_;
    platform::Form* testWindow_ = nullptr;
};

/// The design names of what the welcome window's handlers reach.
namespace form2 {
inline constexpr const char* NextButton = "Button1";  ///< "Далее "
}  // namespace form2

/// The welcome window's design.
platform::FormDesign form2Design();

}  // namespace ui
