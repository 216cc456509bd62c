/*
 * Gives each standard prompt its title, icon and buttons and passes it to the backend's
 * showMessage(); input text is filtered through enteredText(), and error texts get a closing full
 * stop.
 */
#include "platform/message_boxes.h"

#include "platform/cp1251.h"

namespace platform {

std::string errorBoxText(std::string text) {
    // A text ending in a full stop, e.g. "Disk full.", stays as it is; an empty text becomes ".".
    if (!text.ends_with('.')) {
        text += '.';
    }
    return text;
}

void StandardPrompts::inform(const std::string& text) {
    showMessage({"Information", MessageIcon::Information, text});
}

void StandardPrompts::warn(const std::string& text) {
    showMessage({"Warning", MessageIcon::Warning, text});
}

bool StandardPrompts::askYesNo(const std::string& text) {
    // The question has the Information title and icon; only its buttons differ.
    return showMessage({"Information", MessageIcon::Information, text, true});
}

std::string StandardPrompts::inputText(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultText) {
    return enteredText(askText(caption, prompt, defaultText));
}

void StandardPrompts::showError(const std::string& errorText) {
    showMessage({applicationTitle_, MessageIcon::Error, errorBoxText(errorText)});
}

}  // namespace platform
