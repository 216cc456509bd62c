#pragma once

// The bank's content as the build renders it from the teacher's source (bank_content.cpp in the
// build tree); only bank.cpp reads it.

#include <array>
#include <string_view>

#include "testing/answer_key.h"

namespace bank::content {

/// Bytes of one embedded file; both null when there is none.
struct Blob {
    const unsigned char* begin = nullptr;
    const unsigned char* end = nullptr;
};

/// The embedded pictures; a question without a figure has an empty one.
struct Pictures {
    std::array<Blob, exam::QuestionCount> questionBitmaps;
    std::array<Blob, exam::QuestionCount> figureBitmaps;
    std::array<Blob, exam::QuestionCount> solutionBitmaps;
    /// The mistake behind each option of each question; empty for the correct option.
    std::array<std::array<Blob, exam::OptionCount>, exam::QuestionCount> mistakeBitmaps;
    Blob titleJpeg;
};

/// Found when first asked for, so that use during start-up is safe: a Windows executable looks
/// its resources up.
const Pictures& pictures();

extern const std::array<std::string_view, exam::QuestionCount> questionTexts;
extern const std::array<std::string_view, exam::QuestionCount> optionsTexts;
extern const std::array<std::string_view, exam::QuestionCount> solutionTexts;
extern const std::array<std::array<std::string_view, exam::OptionCount>, exam::QuestionCount>
    mistakeTexts;
extern const std::array<std::string_view, exam::QuestionCount> figureTexts;

}  // namespace bank::content
