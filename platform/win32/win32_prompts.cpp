#include "platform/win32/win32_prompts.h"

#include "platform/error_box.h"
#include "platform/win32/input_box.h"
#include "platform/win32/message_box.h"
#include "platform/win32/save_dialog.h"

namespace platform::win32 {

Win32Prompts::Win32Prompts(const std::string& applicationTitle)
    : applicationTitle_(applicationTitle) {}

void Win32Prompts::inform(const std::string& text) {
    showMessageBox("Information", MessageIcon::Information, text, false);
}

void Win32Prompts::warn(const std::string& text) {
    showMessageBox("Warning", MessageIcon::Warning, text, false);
}

bool Win32Prompts::askYesNo(const std::string& text) {
    return showMessageBox("Information", MessageIcon::Information, text, true);
}

void Win32Prompts::showError(const std::string& errorText) {
    showMessageBox(applicationTitle_, MessageIcon::Error, errorBoxText(errorText), false);
}

std::string Win32Prompts::inputText(const std::string& caption, const std::string& prompt,
                                    const std::string& defaultText) {
    return showInputBox(caption, prompt, defaultText);
}

std::optional<std::string> Win32Prompts::chooseSaveFile(SaveDialog& dialog) {
    return showSaveDialog(dialog);
}

}  // namespace platform::win32
