#pragma once

// The bank's pictures and texts as the build renders them from the tests' sources
// (bank_content.cpp in the build tree); only bank.cpp reads them.

#include <array>
#include <span>
#include <string_view>

#include "testing/test.h"

namespace bank::content {

/// Bytes of one embedded file; both null when there is none.
struct Blob {
    const unsigned char* begin = nullptr;
    const unsigned char* end = nullptr;
};

/// One question's pictures and their texts as a screen reader gets them; a question without a
/// figure view's figure has an empty figure, the correct option an empty mistake.
struct Question {
    Blob picture;
    Blob figure;
    Blob solution;
    std::array<Blob, exam::OptionCount> mistakes;
    std::string_view text;
    std::string_view options;
    std::string_view figureText;
    std::string_view solutionText;
    std::array<std::string_view, exam::OptionCount> mistakeTexts;
};

/// The questions of test number `test`, in order; empty for a test the program lacks. Found
/// when first asked for, so that use during start-up is safe: a Windows executable looks its
/// resources up.
std::span<const Question> questions(int test);

/// The welcome window's title picture.
Blob titleJpeg();

}  // namespace bank::content
