#pragma once

#include <windows.h>

#include "platform/design.h"

namespace platform::win32 {

/// The design font "MS Sans Serif" at its pixel height, bold and underlined as designed. Fonts are
/// made once per distinct design font and live until the program ends.
HFONT designFont(const Font& font);

}  // namespace platform::win32
