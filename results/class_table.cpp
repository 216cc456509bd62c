#include "results/class_table.h"

#include <string_view>
#include <vector>

#include "data/tests.h"
#include "results/statistics.h"

namespace results {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr char Separator = ';';
constexpr std::string_view LineEnd = "\r\n";
// Every separator an importer may take (a double-click in LibreOffice ticks comma, semicolon
// and tab at once), the quote and the line breaks.
constexpr std::string_view Special = ",;\"\t\r\n";

// Starts that a spreadsheet reads as a formula or a command.
bool looksLikeFormula(std::string_view text) {
    return !text.empty() &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

// A field as RFC 4180 writes it: in quotes, with its quotes doubled, where it holds a special
// character or spaces at its ends.
std::string field(std::string_view value) {
    const bool quote = value.find_first_of(Special) != std::string_view::npos ||
                       value.starts_with(' ') || value.ends_with(' ');
    if (!quote) {
        return std::string(value);
    }
    std::string quoted = "\"";
    for (const char c : value) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

// A text typed by the student, kept a text: after an apostrophe where it would be a formula.
std::string textField(std::string_view text) {
    return field(looksLikeFormula(text) ? "'" + std::string(text) : text);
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
    std::vector<std::string> fields = {"№",    "Файл",    "Ученик",        "Класс",
                                       "Тест", "Процент", "Верных ответов"};
    for (int k = 1; k <= bank::mostQuestions(); ++k) {
        fields.push_back("Вопрос " + std::to_string(k));
    }
    fields.emplace_back("Отчёт изменён");
    return fields;
}

std::vector<std::string> row(int place, const StudentReport& student) {
    // The file's name as it is, so that the teacher finds the file by it.
    std::vector<std::string> fields = {std::to_string(place),
                                       field(student.fileName),
                                       textField(shownName(student)),
                                       textField(shownClass(student)),
                                       std::to_string(student.report.test.number),
                                       std::to_string(student.report.percentage),
                                       std::to_string(student.correct)};
    // A test of fewer questions leaves the last columns empty.
    for (int k = 1; k <= bank::mostQuestions(); ++k) {
        fields.push_back(k <= student.report.test.questionCount()
                             ? textField(student.report.chosen[k - 1])
                             : std::string());
    }
    fields.push_back(textField(editNote(student)));
    return fields;
}

}  // namespace

std::string classTable(const ClassFolder& folder) {
    std::string table(ByteOrderMark);
    appendRow(table, header());
    for (const int test : takenTests(folder)) {
        const std::vector<StudentReport> reports = reportsOf(folder, test);
        int place = 0;
        for (const StudentReport* student : byResult(reports)) {
            appendRow(table, row(++place, *student));
        }
    }
    return table;
}

}  // namespace results
