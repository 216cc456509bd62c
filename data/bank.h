#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace bank {

/// The picture of question k (1 to 25) of test 1 as the program carries it: a two-colour Windows
/// bitmap file (1 bit a pixel, black print on white), compressed as a zlib stream; empty for any
/// other k.
std::span<const unsigned char> questionPicture(int question);

/// The figure under question k's picture (questions 7 and 9), carried as questionPicture() is;
/// empty for a question without a figure.
std::span<const unsigned char> figurePicture(int question);

/// Question k's picture at full resolution, decompressed now: the bitmap file's bytes as the
/// build rendered them; empty for any other k.
std::vector<unsigned char> questionBitmap(int question);

/// Question k's figure at full resolution, decompressed now; empty for a question without one.
std::vector<unsigned char> figureBitmap(int question);

/// The review's picture of question k's worked solution, carried as questionPicture() is.
std::span<const unsigned char> solutionPicture(int question);

/// The review's picture of the typical mistake behind option j of question k; empty for the
/// correct option and for any other k or j.
std::span<const unsigned char> mistakePicture(int question, int option);

/// The welcome window's title picture: a progressive JPEG file's bytes.
std::span<const unsigned char> titleJpeg();

/// Question k's printed text with its number ("7. На рисунке …"), UTF-8; empty for any other k.
std::string_view questionText(int question);

/// Question k's four options as printed, one a line ("1) 8 Гц\n2) 4 Гц\n…"), UTF-8.
std::string_view optionsText(int question);

/// The text of solutionPicture(k) as printed ("Решение. …"), UTF-8.
std::string_view solutionText(int question);

/// The text of mistakePicture(k, j) as printed ("Почему не 3: …"), UTF-8; empty where there is
/// no picture.
std::string_view mistakeText(int question, int option);

/// Option j (1 to 4) of question k as printed, with its number ("2) 4 Гц"); empty for any other.
std::string_view optionText(int question, int option);

/// What question k's figure shows, in words for a student who cannot see it (its axes, units,
/// scale and the course of its curves); empty for a question without a figure.
std::string_view figureText(int question);

}  // namespace bank
