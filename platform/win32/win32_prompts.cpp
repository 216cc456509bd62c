/*
 * Passes each dialog of StandardPrompts to this platform's free function that shows it, returning
 * that function's result unchanged.
 */
#include "platform/win32/win32_prompts.h"

#include "platform/win32/enlarged_view.h"
#include "platform/win32/input_box.h"
#include "platform/win32/message_box.h"
#include "platform/win32/save_dialog.h"

namespace platform::win32 {

bool Win32Prompts::showMessage(const Message& message) {
    return showMessageBox(message);
}

std::string Win32Prompts::askText(const std::string& caption, const std::string& prompt,
                                  const std::string& defaultText) {
    return showInputBox(caption, prompt, defaultText);
}

std::optional<std::string> Win32Prompts::chooseSaveFile(SaveDialog& dialog) {
    return showSaveDialog(dialog);
}

void Win32Prompts::showEnlarged(const EnlargedPictures& pictures) {
    // Qualified because an unqualified call here would find this member function itself.
    win32::showEnlarged(pictures);
}

}  // namespace platform::win32
