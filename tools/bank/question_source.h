#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture_fit.h"
#include "testing/answer_key.h"
#include "tools/bank/expression.h"

namespace bank::source {

/// A fault in the question bank's source, worded for the teacher who edits it.
class SourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// One axis of a graph: its variable, its printed name, its range, labelled ticks and dashed
/// guide lines every `grid` units (none when 0).
struct Axis {
    std::string variable;
    std::string label;
    double from = 0;
    double to = 1;
    std::vector<double> ticks;
    double grid = 0;
};

/// A curve of a graph: the vertical variable as a function of the horizontal one over a range.
struct Curve {
    Function function;
    double from = 0;
    double to = 1;
};

/// One graph of a figure: a caption such as "1)" (may be empty), two axes and its curves.
struct Graph {
    std::string caption;
    Axis horizontal;
    Axis vertical;
    std::vector<Curve> curves;
};

/// A figure drawn by the renderer: its picture size, its graphs side by side, and what it shows
/// in words, for a student who cannot see it.
struct Figure {
    platform::PictureSize size;
    std::vector<Graph> graphs;
    std::string description;
};

/// One question as the teacher wrote it; texts keep their ^{} and _{} marks.
struct Question {
    int number = 0;
    platform::PictureSize picture;
    std::string text;  ///< Paragraphs separated by "\n".
    std::array<std::string, exam::OptionCount> options;
    int answer = 0;
    std::optional<Figure> figure;
    std::string solution;
};

/// The picture sizes a question or figure may have.
inline constexpr platform::PictureSize MinPicture{1115, 227};
inline constexpr platform::PictureSize MaxPicture{1316, 1212};

/// Reads the bank's source text; throws SourceError naming the line or question at fault.
std::vector<Question> parseQuestions(std::string_view source);

/// Checks the whole bank: 25 questions in order, every field present, sizes in range, correct
/// options equal to exam::AnswerKey, figures on questions 7 and 9 only, each described in words;
/// throws SourceError.
void checkBank(const std::vector<Question>& questions);

}  // namespace bank::source
