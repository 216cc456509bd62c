#pragma once

#include <windows.h>

#include <string>

#include "platform/design.h"

namespace platform::win32 {

/// The design font "MS Sans Serif" at its pixel height, bold and underlined as designed; for a
/// caption with a sign the face lacks, the same font in a face of the system that draws the whole
/// caption, where there is one. Fonts are made once per distinct font and live until the program
/// ends.
HFONT designFont(const Font& font, const std::wstring& caption = {});

}  // namespace platform::win32
