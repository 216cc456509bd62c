#pragma once

#include <optional>
#include <string>

#include "platform/message_boxes.h"

namespace platform::qt {

/// The program's dialogs as Qt's message boxes, input dialog and Qt's own (non-native) file dialog:
/// all modal, placed on the screen rather than over a window, with fixed English button texts.
class QtPrompts : public StandardPrompts {
  public:
    using StandardPrompts::StandardPrompts;

    std::optional<std::string> chooseSaveFile(SaveDialog& dialog) override;
    void showEnlarged(const EnlargedPictures& pictures) override;

  protected:
    bool showMessage(const Message& message) override;
    std::string askText(const std::string& caption, const std::string& prompt,
                        const std::string& defaultText) override;
};

}  // namespace platform::qt
