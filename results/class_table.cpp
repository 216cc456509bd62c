#include "results/class_table.h"

#include <string_view>
#include <vector>

#include "data/tests.h"

namespace results {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr char Separator = ';';
constexpr std::string_view LineEnd = "\r\n";

// Starts that a spreadsheet reads as a formula or a command.
bool looksLikeFormula(std::string_view text) {
    return !text.empty() &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

// A text field, quoted where it holds a separator, a quote, a line break or spaces at its ends.
std::string field(std::string_view text) {
    std::string value = looksLikeFormula(text) ? "'" + std::string(text) : std::string(text);
    const bool quote = value.find_first_of(";\"\r\n") != std::string::npos ||
                       value.starts_with(' ') || value.ends_with(' ');
    if (!quote) {
        return value;
    }
    std::string quoted = "\"";
    for (const char c : value) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

void appendRow(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += Separator;
        }
        out += fields[i];
    }
    out += LineEnd;
}

std::vector<std::string> header() {
    std::vector<std::string> fields = {"Файл", "Ученик",  "Класс",
                                       "Тест", "Процент", "Верных ответов"};
    for (int k = 1; k <= bank::mostQuestions(); ++k) {
        fields.push_back("Вопрос " + std::to_string(k));
    }
    fields.emplace_back("Отчёт изменён");
    return fields;
}

std::vector<std::string> row(const StudentReport& student) {
    std::vector<std::string> fields = {field(student.fileName),
                                       field(shownName(student)),
                                       field(shownClass(student)),
                                       std::to_string(student.report.test.number),
                                       std::to_string(student.report.percentage),
                                       std::to_string(student.correct)};
    // A test of fewer questions leaves the last columns empty.
    for (int k = 1; k <= bank::mostQuestions(); ++k) {
        fields.push_back(k <= student.report.test.questionCount()
                             ? field(student.report.chosen[k - 1])
                             : std::string());
    }
    fields.push_back(field(editNote(student)));
    return fields;
}

}  // namespace

std::string classTable(const ClassFolder& folder) {
    std::string table(ByteOrderMark);
    appendRow(table, header());
    for (const StudentReport& student : folder.reports) {
        appendRow(table, row(student));
    }
    return table;
}

}  // namespace results
