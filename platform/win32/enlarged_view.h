#pragma once

#include "platform/prompts.h"

namespace platform::win32 {

/// Shows pictures enlarged in a dialog of their own, modally over the program's windows, as
/// Prompts::showEnlarged() says.
void showEnlarged(const EnlargedPictures& pictures);

}  // namespace platform::win32
