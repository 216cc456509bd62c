#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture_fit.h"
#include "testing/test.h"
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

/// A question's drawing, and what it shows in words for a student who cannot see it: graphs side
/// by side that the renderer plots, or an SVG file. Graphs have a size: in a figure view, their
/// picture's in its pixels; in the question's picture, the drawing's on screen.
struct Figure {
    platform::PictureSize size;
    std::vector<Graph> graphs;
    std::string drawing;  ///< The SVG file as the source names it, from the source's folder.
    std::string description;
    int line = 0;  ///< The source's line «Рисунок:».
};

/// One question as the teacher wrote it; texts keep their ^{} and _{} marks.
struct Question {
    int number = 0;
    std::string topic;  ///< As the line «Тема:» names it.
    int topicLine = 0;  ///< That line's number; 0 without one.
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

/// The number of the tests the program holds, test 1 to test 5.
inline constexpr int TestCount = 5;

/// The questions of every test, one on each topic of the topics' table.
inline constexpr int QuestionsPerTest = 25;

/// Reads the bank's source text; throws SourceError naming the line or question at fault.
std::vector<Question> parseQuestions(std::string_view source);

/// Reads the table of topics (data/topics.txt): «N. name» lines, the topic of question N of every
/// test; throws SourceError naming the line at fault.
std::vector<std::string> parseTopics(std::string_view source);

/// The test a source file holds, by its name: test1.txt … test5.txt; throws SourceError for any
/// other name.
int testNumberOf(std::string_view path);

/// Checks a whole test: 25 questions in order, every field present, each on its number's topic,
/// sizes in range, every drawing described in words. Test 1 keeps its design: its correct options
/// are exam::AnswerKey and its figures are on questions 7 and 9 only. Throws SourceError.
void checkTest(int test, const std::vector<Question>& questions,
               const std::vector<std::string>& topics);

}  // namespace bank::source
