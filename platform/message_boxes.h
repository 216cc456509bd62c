#pragma once

#include <string>
#include <string_view>

#include "platform/prompts.h"

namespace platform {

/// The icon of a message box, as the system draws it.
enum class MessageIcon { Information, Warning, Error };

/// The button texts of the program's boxes: fixed, whatever the system's language.
namespace button_text {
inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view Cancel = "Cancel";
inline constexpr std::string_view Yes = "&Yes";
inline constexpr std::string_view No = "&No";
}  // namespace button_text

/// One message box of the program.
struct Message {
    std::string title;
    MessageIcon icon = MessageIcon::Information;
    std::string text;  ///< Shown as plain text, wrapped at half the screen's width.
    /// "&Yes" (the default, Enter) and "&No" (Esc and the close box); otherwise one "OK".
    bool yesNo = false;
};

/// The default error box's text: the error's text with a full stop added when it ends without one.
std::string errorBoxText(std::string text);

/// The program's message boxes over one backend's way of showing a box: which title, icon and
/// buttons each of them has.
class StandardPrompts : public Prompts {
  public:
    /// `applicationTitle` captions the default error box.
    explicit StandardPrompts(std::string applicationTitle)
        : applicationTitle_(std::move(applicationTitle)) {}

    void inform(const std::string& text) final;
    void warn(const std::string& text) final;
    bool askYesNo(const std::string& text) final;
    void showError(const std::string& errorText) final;
    /// The input box's text as the program keeps it (enteredText(): control characters dropped,
    /// every character outside Windows-1251 as "?").
    std::string inputText(const std::string& caption, const std::string& prompt,
                          const std::string& defaultText) final;

  protected:
    /// Shows one box modally, centred on the screen; true when it is answered "&Yes".
    virtual bool showMessage(const Message& message) = 0;
    /// Shows the input box modally; the text as the student left it in the field.
    virtual std::string askText(const std::string& caption, const std::string& prompt,
                                const std::string& defaultText) = 0;

  private:
    std::string applicationTitle_;
};

}  // namespace platform
