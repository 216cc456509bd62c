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

/// A name from outside (a file's, a folder's, a student's) made safe to show on a page, in a table
/// or in a one-line message, and to write into a UTF-8 file: control characters (C0, DEL, C1),
/// the controls of bidirectional text (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to
/// U+2069) and the bytes of an ill-formed UTF-8 sequence are shown as what they are, "‹U+202E›"
/// or "‹0xFF›", never applied.
std::string visibleText(std::string_view bytes);

/// What a box or field of the program keeps of a text the student typed or pasted, as in a program
/// whose texts are Windows-1251: control characters (C0 and DEL) dropped, every character outside
/// the code page as "?". So the boxes, the windows and the report all show the same text.
std::string enteredText(std::string_view typed);

}  // namespace platform
