/*
 * Brings a field's text to its kept form, writing it back only when that form differs.
 */
#include "platform/form.h"

#include "platform/cp1251.h"

namespace platform {

void keepEnteredText(Control& field) {
    const std::string typed = field.text();
    if (const std::string kept = enteredText(typed); kept != typed) {
        field.setText(kept);
    }
}

}  // namespace platform
