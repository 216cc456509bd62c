#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/bank/test_source.h"

namespace bank::source {

/// The files of one rendered test that the program carries (the bitmaps compressed), by absolute
/// path, a question's in its place: empty strings for a question without a figure view's figure
/// and for the correct option's mistake.
struct RenderedTest {
    const TestSource* test = nullptr;
    std::vector<std::string> questionBitmaps;
    std::vector<std::string> figureBitmaps;
    std::vector<std::string> solutionBitmaps;
    std::vector<std::array<std::string, exam::OptionCount>> mistakeBitmaps;
};

/// How the rendered files become part of the program: the assembler's .incbin, or resources of a
/// Windows executable compiled from resourceScript().
enum class Embedding { Assembler, Resources };

/// The C++ source (data/bank_content.h) that reaches the embedded files of every test and of the
/// title picture and holds each question's texts as a screen reader gets them.
std::string generatedSource(const std::vector<RenderedTest>& tests, const std::string& titleJpeg,
                            Embedding embedding);

/// The Windows resource script that embeds the rendered files, for Embedding::Resources.
std::string resourceScript(const std::vector<RenderedTest>& tests, const std::string& titleJpeg);

/// The C++ source (data/tests_content.h) of the tests' shapes, their keys and figures, and of the
/// topics of the question numbers (the first test's).
std::string shapesSource(const std::vector<TestSource>& tests);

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
