#pragma once

#include <QFont>

#include "platform/design.h"

namespace platform::qt {

/// The design font "MS Sans Serif" at its pixel height as a sans face with Cyrillic glyphs of
/// similar widths.
QFont resolveFont(const Font& font);

}  // namespace platform::qt
