#pragma once

#include <string>
#include <vector>

#include "tools/bank/question_source.h"

namespace bank::source {

/// The files of the rendered bank that the program carries (the bitmaps compressed), by absolute
/// path; a question without a figure has none.
struct RenderedFiles {
    std::vector<std::string> questionBitmaps;
    std::vector<std::string> figureBitmaps;  ///< Empty string: no figure.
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

}  // namespace bank::source
