#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/bank/question_source.h"

namespace bank::source {

/// The files of the rendered bank that the program carries (the bitmaps compressed), by absolute
/// path; a question without a figure has none.
struct RenderedFiles {
    std::vector<std::string> questionBitmaps;
    std::vector<std::string> figureBitmaps;  ///< Empty string: no figure.
    std::vector<std::string> solutionBitmaps;
    /// The mistake behind each option; empty string for the correct one.
    std::vector<std::array<std::string, exam::OptionCount>> mistakeBitmaps;
    std::string titleJpeg;
};

/// How the rendered files become part of the program: the assembler's .incbin, or resources of a
/// Windows executable compiled from resourceScript().
enum class Embedding { Assembler, Resources };

/// The C++ source that reaches the embedded files and holds each question's text, options and
/// figure description as a screen reader gets them.
std::string generatedSource(const std::vector<Question>& questions, const RenderedFiles& files,
                            Embedding embedding);

/// The Windows resource script that embeds the rendered files, for Embedding::Resources.
std::string resourceScript(const std::vector<Question>& questions, const RenderedFiles& files);

/// A C++ string literal of UTF-8 text.
std::string literal(const std::string& text);

/// Question k's text as printed, with its number, for a screen reader.
std::string accessibleQuestion(const Question& question);

/// Question k's options as printed, one a line.
std::string accessibleOptions(const Question& question);

/// The review's heading of question k's worked solution, and of the mistake behind option j.
std::string solutionHeading();
std::string mistakeHeading(int option);

/// A text of the teacher's as one sentence or more: a full stop added when it ends without one.
std::string asSentences(const std::string& text);

/// A note of the review as printed, heading first, for a screen reader.
std::string accessibleNote(const std::string& heading, const std::string& text);

}  // namespace bank::source
