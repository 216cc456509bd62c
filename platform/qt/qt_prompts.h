#pragma once

#include <QString>
#include <optional>
#include <string>

#include "platform/prompts.h"

namespace platform::qt {

/// The program's dialogs as Qt's message boxes, input dialog and Qt's own (non-native) file dialog:
/// all modal, placed on the screen rather than over a window, with fixed English button texts.
class QtPrompts : public Prompts {
  public:
    /// `applicationTitle` captions the default error box.
    explicit QtPrompts(const std::string& applicationTitle);

    void inform(const std::string& text) override;
    void warn(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    std::string inputText(const std::string& caption, const std::string& prompt,
                          const std::string& defaultText) override;
    std::optional<std::string> chooseSaveFile(SaveDialog& dialog) override;
    void showError(const std::string& errorText) override;

  private:
    QString applicationTitle_;
};

}  // namespace platform::qt
