#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data/tests.h"

namespace bank {

/// The picture of question k of `test` as the program carries it: a two-colour Windows bitmap
/// file (1 bit a pixel, black print on white), compressed as a zlib stream; empty for a question
/// the test lacks.
std::span<const unsigned char> questionPicture(const exam::Test& test, int question);

/// The figure in the figure view beside question k's picture, carried as questionPicture() is;
/// empty for a question without one.
std::span<const unsigned char> figurePicture(const exam::Test& test, int question);

/// Question k's picture at full resolution, decompressed now: the bitmap file's bytes as the
/// build rendered them; empty for a question the test lacks.
std::vector<unsigned char> questionBitmap(const exam::Test& test, int question);

/// Question k's figure at full resolution, decompressed now; empty for a question without one.
std::vector<unsigned char> figureBitmap(const exam::Test& test, int question);

/// The review's picture of question k's worked solution, carried as questionPicture() is.
std::span<const unsigned char> solutionPicture(const exam::Test& test, int question);

/// The review's picture of the typical mistake behind option j of question k; empty for the
/// correct option and for any other k or j.
std::span<const unsigned char> mistakePicture(const exam::Test& test, int question, int option);

/// The welcome window's title picture: a progressive JPEG file's bytes.
std::span<const unsigned char> titleJpeg();

/// Question k's printed text with its number ("7. На рисунке …"), UTF-8; empty for a question
/// the test lacks.
std::string_view questionText(const exam::Test& test, int question);

/// Question k's four options as printed, one a line ("1) 8 Гц\n2) 4 Гц\n…"), UTF-8.
std::string_view optionsText(const exam::Test& test, int question);

/// The text of solutionPicture() as printed ("Решение. …"), UTF-8.
std::string_view solutionText(const exam::Test& test, int question);

/// The text of mistakePicture() as printed ("Почему не 3: …"), UTF-8; empty where there is no
/// picture.
std::string_view mistakeText(const exam::Test& test, int question, int option);

/// Option j (1 to 4) of question k as printed, with its number ("2) 4 Гц"); empty for any other.
std::string_view optionText(const exam::Test& test, int question, int option);

/// What question k's drawing shows, in words for a student who cannot see it (its axes, units,
/// scale and the course of its curves), whether it stands in a figure view or in the question's
/// picture; empty for a question without one.
std::string_view figureText(const exam::Test& test, int question);

}  // namespace bank
