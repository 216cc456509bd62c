#pragma once

#include <span>
#include <string_view>

namespace bank {

/// The picture of question k (1 to 25) of test 1: a 24-bit Windows bitmap file's bytes; empty
/// for any other k.
std::span<const unsigned char> questionBitmap(int question);

/// The figure under question k's picture (questions 7 and 9), as bitmap file bytes; empty for a
/// question without a figure.
std::span<const unsigned char> figureBitmap(int question);

/// The welcome window's title picture: a progressive JPEG file's bytes.
std::span<const unsigned char> titleJpeg();

/// Question k's printed text with its number ("7. На рисунке …"), UTF-8; empty for any other k.
std::string_view questionText(int question);

/// Question k's four options as printed, one a line ("1) 8 Гц\n2) 4 Гц\n…"), UTF-8.
std::string_view optionsText(int question);

}  // namespace bank
