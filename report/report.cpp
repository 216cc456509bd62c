#include "report/report.h"

#include <algorithm>
#include <string_view>

#include "platform/cp1251.h"
#include "platform/file_output.h"
#include "report/report_format.h"

namespace report {
namespace {

using namespace format;

// The bytes of the whole report in UTF-8, with room for short texts in every field.
constexpr std::size_t TypicalSize = 2048;

// A student's or a field's text: a line break in it would shift every later line, and other
// control characters (a tab, an escape sequence) have no place in a plain-text report.
void appendText(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.append(text);
    std::replace_if(
        out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
        [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7F;
        },
        ' ');
}

void appendLine(std::string& out, std::string_view line) {
    out.append(line);
    out.append(LineEnd);
}

void appendStudentLine(std::string& out, const exam::RunState& state, const exam::Test& test) {
    appendText(out, state.Surname);
    out.push_back(' ');
    appendText(out, state.FirstName);
    out.push_back(' ');
    appendText(out, state.Patronymic);
    out.append(NameEnd);
    appendText(out, state.SchoolClass);
    out.append(ClassEnd);
    out.append(exam::percentageText(state.CorrectCount, test.questionCount()));
    appendLine(out, PercentageEnd);
}

void appendRow(std::string& out, const exam::AnswerSheet& sheet, int question) {
    out.append(RowStart);
    appendText(out, sheet.chosen(question));
    out.append(RowMiddle);
    appendText(out, sheet.correct(question));
    appendLine(out, RowEnd);
}

}  // namespace

std::string buildReport(const exam::RunState& state, const exam::AnswerSheet& sheet,
                        const exam::Test& test) {
    std::string text;
    text.reserve(TypicalSize);
    appendStudentLine(text, state, test);
    appendLine(text, Heading);
    appendLine(text, std::string(TestLine) + std::to_string(test.number));
    for (const auto line : TableHead) {
        appendLine(text, line);
    }
    for (int question = 1; question <= test.questionCount(); ++question) {
        appendRow(text, sheet, question);
    }
    appendLine(text, Rule);
    return platform::toCp1251(text);
}

void writeReport(const std::string& path, const exam::RunState& state,
                 const exam::AnswerSheet& sheet, const exam::Test& test) {
    platform::replaceFile(path, buildReport(state, sheet, test));
}

}  // namespace report
