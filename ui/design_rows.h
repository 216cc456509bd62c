/*
 * Named fonts, visibility flags and the caption that the windows' design tables share, so that
 * each row names its font and whether it starts shown instead of spelling out constructor
 * arguments.
 */
#pragma once

#include "platform/design.h"

// Shorthands that keep the windows' design tables readable as tables.
namespace ui {

inline constexpr const char* AppCaption = "Подготовка к ЕГЭ по физике. Часть А.";

inline constexpr platform::Font Regular11{11};
inline constexpr platform::Font Regular13{13};
inline constexpr platform::Font Bold11{11, true};
inline constexpr platform::Font Bold13{13, true};
inline constexpr platform::Font Bold19{19, true};
inline constexpr platform::Font BoldUnderlined13{13, true, true};
inline constexpr platform::Font RedBold16{16, true, false, 0xFF0000};

inline constexpr bool Shown = true;
inline constexpr bool Hidden = false;

}  // namespace ui
