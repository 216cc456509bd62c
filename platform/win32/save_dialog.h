#pragma once

#include <optional>
#include <string>

#include "platform/prompts.h"

namespace platform::win32 {

/// The system's save dialog, modal over the program's windows and placed centred horizontally on
/// the screen with a third of the spare height above it. It asks nothing before an existing file
/// is replaced, adds no extension and lets a folder that does not exist through, for the writer
/// to report. On confirmation the full name and the chosen file type are kept in `dialog` for next
/// time and the name is returned; cancelled, or not shown: nothing.
std::optional<std::string> showSaveDialog(SaveDialog& dialog);

}  // namespace platform::win32
