#pragma once

#include <optional>
#include <string>

#include "platform/prompts.h"

namespace platform::win32 {

/// The program's dialogs on the Windows API: message and input boxes of the program's own, with
/// fixed English button texts, and the system's save dialog; all modal over the program's
/// windows and placed on the screen rather than over a window.
class Win32Prompts : public Prompts {
  public:
    /// `applicationTitle` captions the default error box.
    explicit Win32Prompts(const std::string& applicationTitle);

    void inform(const std::string& text) override;
    void warn(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    std::string inputText(const std::string& caption, const std::string& prompt,
                          const std::string& defaultText) override;
    std::optional<std::string> chooseSaveFile(SaveDialog& dialog) override;
    void showError(const std::string& errorText) override;

  private:
    std::string applicationTitle_;
};

}  // namespace platform::win32
