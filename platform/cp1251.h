#pragma once

#include <string>
#include <string_view>

namespace platform {

/// UTF-8 text as Windows-1251 (Cyrillic) bytes; each character outside the code page, and each
/// ill-formed UTF-8 sequence, becomes "?".
std::string toCp1251(std::string_view utf8);

/// Windows-1251 bytes as UTF-8; the one byte the code page leaves undefined (0x98) becomes
/// U+FFFD.
std::string fromCp1251(std::string_view bytes);

/// The text with each ill-formed UTF-8 sequence replaced by U+FFFD: a file name from the system,
/// made safe to show and to write into a UTF-8 file.
std::string wellFormedUtf8(std::string_view bytes);

/// What a box or field of the program keeps of a text the student typed or pasted, as in a program
/// whose texts are Windows-1251: control characters (C0 and DEL) dropped, every character outside
/// the code page as "?". So the boxes, the windows and the report all show the same text.
std::string enteredText(std::string_view typed);

}  // namespace platform
