#pragma once

#include <optional>
#include <string>

#include "platform/message_boxes.h"

namespace platform::win32 {

/// The program's dialogs on the Windows API: message and input boxes of the program's own, with
/// fixed English button texts, and the system's save dialog; all modal over the program's
/// windows and placed on the screen rather than over a window.
class Win32Prompts : public StandardPrompts {
  public:
    using StandardPrompts::StandardPrompts;

    std::optional<std::string> chooseSaveFile(SaveDialog& dialog) override;
    void showEnlarged(const EnlargedPictures& pictures) override;

  protected:
    bool showMessage(const Message& message) override;
    std::string askText(const std::string& caption, const std::string& prompt,
                        const std::string& defaultText) override;
};

}  // namespace platform::win32
