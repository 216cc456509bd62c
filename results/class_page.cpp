#include "results/class_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>
#include <vector>

#include "data/bank_texts.h"
#include "data/tests.h"
#include "results/messages.h"
#include "results/statistics.h"

namespace results {
namespace {

constexpr std::string_view NoBreak = "\u00A0";

// Letters and signs kept as text: the page's own markup cannot be forged by a name or a file.
std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string escapedLines(std::string_view text) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        out += escaped(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return out;
        }
        out += "<br>";
        start = end + 1;
    }
}

// A bank text with its powers raised and its indices lowered.
std::string html(bank::Text text) {
    std::string out;
    for (const bank::TextRun& run : text) {
        switch (run.script) {
            case bank::Script::Super:
                out += "<sup>" + escaped(run.text) + "</sup>";
                break;
            case bank::Script::Sub:
                out += "<sub>" + escaped(run.text) + "</sub>";
                break;
            case bank::Script::Normal:
                out += escapedLines(run.text);
                break;
        }
    }
    return out;
}

std::string percent(int value) {
    return std::to_string(value) + std::string(NoBreak) + "%";
}

int roundedPercent(double share) {
    return static_cast<int>(std::lround(share * 100));
}

// "0,40", "−0,20": two decimals, a decimal comma and a minus sign.
std::string indexText(double value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%.2f", std::abs(value));
    std::string text = digits;
    text[text.find('.')] = ',';
    return (value < -0.005 ? "−" : "") + text;
}

std::string cell(std::string_view classes, const std::string& content) {
    return classes.empty() ? "<td>" + content + "</td>"
                           : "<td class=\"" + std::string(classes) + "\">" + content + "</td>";
}

// ---- The page's parts ----------------------------------------------------------------------

constexpr std::string_view Style = R"(
@page { size: A4; margin: 12mm; }
* { box-sizing: border-box; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { font-family: "DejaVu Sans", "Segoe UI", Arial, sans-serif; font-size: 10pt;
       line-height: 1.35; color: #1a1a1a; max-width: 186mm; margin: 8mm auto; padding: 0 4mm; }
@media print { body { margin: 0; padding: 0; max-width: none; } }
h1 { font-size: 18pt; margin: 0 0 1mm; }
h2 { font-size: 13pt; margin: 8mm 0 2mm; padding-bottom: 1mm; border-bottom: 1.5px solid #1a1a1a;
     break-after: avoid; }
h3 { font-size: 11pt; margin: 5mm 0 2mm; break-after: avoid; }
h4 { font-size: 11pt; margin: 0 0 1mm; }
p { margin: 0 0 2mm; }
.lead { color: #444; }
table { width: 100%; border-collapse: collapse; }
thead { display: table-header-group; }
tr { break-inside: avoid; }
th { text-align: left; font-weight: bold; border-bottom: 1px solid #1a1a1a; }
th, td { padding: 1.2mm 1.5mm; vertical-align: top; }
td { border-bottom: 0.5px solid #c8c8c8; overflow-wrap: anywhere; }
.count { text-align: right; white-space: nowrap; }
td.file { color: #555; font-size: 9pt; }
td.missed { font-size: 9pt; }
.students th.name { width: 27%; }
.students th.missed { width: 21%; }
.students th.file { width: 22%; }
.none { color: #777; font-style: italic; }
.flag { font-weight: bold; color: #a4262c; }
.note { display: block; font-size: 8.5pt; color: #a4262c; }
.chart { display: block; width: 100%; height: auto; margin: 2mm 0; }
.chart text { font-size: 11px; fill: #1a1a1a; }
.chart .grid { stroke: #c8c8c8; stroke-width: 1; }
.chart .low { fill: #c8553d; }
.chart .high { fill: #3b6ea5; }
.question { break-inside: avoid; margin-top: 6mm; }
.question .score { font-weight: normal; }
.question .text { margin: 1mm 0 2mm; }
.options td:first-child { width: 38%; }
.options .right td:first-child { font-weight: bold; }
.options .mistake { color: #333; }
.legend { font-size: 9pt; color: #444; }
.topics td.low { color: #a4262c; font-weight: bold; }
)";

std::string classLabel(const ClassFolder& folder) {
    std::set<std::string> classes;
    for (const StudentReport& student : folder.reports) {
        if (!shownClass(student).empty()) {
            classes.emplace(shownClass(student));
        }
    }
    std::string label;
    for (const std::string& name : classes) {
        label += (label.empty() ? "" : ", ") + name;
    }
    return classes.empty() ? "" : (classes.size() == 1 ? "Класс " : "Классы ") + label;
}

std::string head(const ClassFolder& folder) {
    const std::string label = classLabel(folder);
    return "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
           "style-src 'unsafe-inline'\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>Итоги класса" +
           (label.empty() ? "" : " — " + escaped(label)) + "</title>\n<style>" +
           std::string(Style) + "</style>\n</head>\n<body>\n";
}

int averagePercentage(const std::vector<StudentReport>& reports) {
    int sum = 0;
    for (const StudentReport& student : reports) {
        sum += student.report.percentage;
    }
    return static_cast<int>(
        std::lround(static_cast<double>(sum) / static_cast<double>(reports.size())));
}

std::string introduction(const ClassFolder& folder) {
    std::string text = "<h1>Итоги класса</h1>\n<p class=\"lead\">";
    const std::string label = classLabel(folder);
    if (!label.empty()) {
        text += escaped(label) + ". ";
    }
    if (folder.reports.empty()) {
        text += "В папке нет ни одного отчёта.";
    } else {
        text += "Отчётов: " + std::to_string(folder.reports.size()) + ", средний результат " +
                percent(averagePercentage(folder.reports)) + ".";
    }
    const auto edited = std::count_if(folder.reports.begin(), folder.reports.end(),
                                      [](const StudentReport& s) { return !editNote(s).empty(); });
    if (edited > 0) {
        text += " Изменённых после теста: " + std::to_string(edited) + ".";
    }
    if (!folder.others.empty()) {
        text +=
            " Файлов, которые не прочитаны как отчёты: " + std::to_string(folder.others.size()) +
            " — они перечислены в конце страницы.";
    }
    return text + "</p>\n";
}

std::vector<int> missedQuestions(const StudentReport& student) {
    std::vector<int> missed;
    const exam::Test& test = student.report.test;
    for (int k = 1; k <= test.questionCount(); ++k) {
        if (student.report.chosen[k - 1] != std::to_string(test.correctOption(k))) {
            missed.push_back(k);
        }
    }
    return missed;
}

std::string studentRow(int place, const StudentReport& student) {
    const std::string note = editNote(student);
    std::string name = shownName(student).empty() ? "<span class=\"none\">имя не указано</span>"
                                                  : escaped(shownName(student));
    if (!note.empty()) {
        name += " <span class=\"flag\">отчёт изменён</span><span class=\"note\">" + escaped(note) +
                "</span>";
    }
    const std::vector<int> missed = missedQuestions(student);
    return "<tr>" + cell("count", std::to_string(place)) + cell("", name) +
           cell("", escaped(shownClass(student))) +
           cell("count", percent(student.report.percentage)) +
           cell("count", std::to_string(student.correct)) +
           cell("missed", missed.empty() ? "—" : numberList(missed)) +
           cell("file", escaped(student.fileName)) + "</tr>\n";
}

std::string studentsSection(const std::vector<StudentReport>& reports) {
    std::string section =
        "<h3>Ученики по результату</h3>\n<table class=\"students\">\n<thead><tr>"
        "<th class=\"count\">№</th><th class=\"name\">Ученик</th><th>Класс</th>"
        "<th class=\"count\">Результат</th><th class=\"count\">Верно</th>"
        "<th class=\"missed\">Неверно или без ответа</th><th class=\"file\">Файл</th>"
        "</tr></thead>\n<tbody>\n";
    int place = 0;
    for (const StudentReport* student : byResult(reports)) {
        section += studentRow(++place, *student);
    }
    return section + "</tbody>\n</table>\n";
}

// The facility of every question as a horizontal bar, the most missed at the top.
namespace chart {
constexpr int Width = 680;
constexpr int LabelEnd = 66;
constexpr int BarStart = 72;
constexpr int BarWidth = 540;
constexpr int RowHeight = 20;
constexpr int BarHeight = 13;
constexpr int Top = 4;
constexpr int AxisHeight = 22;
constexpr double LowFacility = 0.5;
}  // namespace chart

std::string facilityChart(int test, const std::vector<QuestionResult>& questions) {
    using namespace chart;
    const std::string title = "chart-title-" + std::to_string(test);
    const int bottom = Top + RowHeight * static_cast<int>(questions.size());
    std::string svg = "<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                      std::to_string(Width) + " " + std::to_string(bottom + AxisHeight) +
                      "\" role=\"img\" aria-labelledby=\"" + title + "\">\n<title id=\"" + title +
                      "\">Доля верных ответов на каждый вопрос теста " + std::to_string(test) +
                      "</title>\n";
    for (int step = 0; step <= 4; ++step) {
        const int x = BarStart + BarWidth * step / 4;
        svg += "<line class=\"grid\" x1=\"" + std::to_string(x) + "\" y1=\"" + std::to_string(Top) +
               "\" x2=\"" + std::to_string(x) + "\" y2=\"" + std::to_string(bottom) +
               "\"/><text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(bottom + 15) +
               "\" text-anchor=\"middle\">" + percent(25 * step) + "</text>\n";
    }
    int y = Top;
    for (const QuestionResult& question : questions) {
        const double facility = question.facility();
        const auto length = static_cast<int>(std::lround(facility * BarWidth));
        const int middle = y + RowHeight / 2 + 4;
        svg += "<text x=\"" + std::to_string(LabelEnd) + "\" y=\"" + std::to_string(middle) +
               "\" text-anchor=\"end\">Вопрос " + std::to_string(question.question) +
               "</text><rect class=\"" + (facility < LowFacility ? "low" : "high") + "\" x=\"" +
               std::to_string(BarStart) + "\" y=\"" +
               std::to_string(y + (RowHeight - BarHeight) / 2) + "\" width=\"" +
               std::to_string(length) + "\" height=\"" + std::to_string(BarHeight) +
               "\"/><text x=\"" + std::to_string(BarStart + length + 5) + "\" y=\"" +
               std::to_string(middle) + "\">" + percent(roundedPercent(facility)) + "</text>\n";
        y += RowHeight;
    }
    return svg + "</svg>\n";
}

std::string optionRow(const exam::Test& test, const QuestionResult& result,
                      const bank::QuestionTexts& texts, int option) {
    const bool right = option == test.correctOption(result.question);
    const std::string label = std::to_string(option) + ") " + html(texts.options[option - 1]) +
                              (right ? " — верный ответ" : "");
    return std::string(right ? "<tr class=\"right\">" : "<tr>") + cell("", label) +
           cell("count", std::to_string(result.chosen[option - 1])) +
           cell("mistake", right ? "" : html(texts.mistakes[option - 1])) + "</tr>\n";
}

std::string otherAnswersRow(const QuestionResult& result) {
    std::string texts;
    int count = 0;
    for (const auto& [text, reports] : result.otherTexts) {
        texts += (texts.empty() ? "«" : ", «") + escaped(text) + "»" +
                 (reports > 1 ? " (" + std::to_string(reports) + ")" : "");
        count += reports;
    }
    return "<tr>" + cell("", "Не номер варианта: " + texts) + cell("count", std::to_string(count)) +
           cell("mistake", "ответ исправлен в отчёте после теста; считается неверным") + "</tr>\n";
}

std::string questionBlock(const exam::Test& test, const QuestionResult& result) {
    const bank::QuestionTexts& texts =
        bank::testTexts(test)[static_cast<std::size_t>(result.question - 1)];
    std::string block = "<section class=\"question\" id=\"t" + std::to_string(test.number) + "-q" +
                        std::to_string(result.question) + "\">\n<h4>Вопрос " +
                        std::to_string(result.question) +
                        " <span class=\"score\">— верно ответили " + std::to_string(result.right) +
                        " из " + std::to_string(result.reports) + " (" +
                        percent(roundedPercent(result.facility())) + "), индекс различения " +
                        (result.discrimination ? indexText(*result.discrimination) : "—") +
                        "</span></h4>\n<p class=\"text\">" + html(texts.question) +
                        "</p>\n<table class=\"options\">\n<thead><tr><th>Вариант ответа</th>"
                        "<th class=\"count\">Выбрали</th><th>Типичная ошибка</th></tr></thead>\n"
                        "<tbody>\n";
    for (int option = 1; option <= exam::OptionCount; ++option) {
        block += optionRow(test, result, texts, option);
    }
    if (result.unanswered > 0) {
        block += "<tr>" + cell("none", "Без ответа") +
                 cell("count", std::to_string(result.unanswered)) + cell("", "") + "</tr>\n";
    }
    if (!result.otherTexts.empty()) {
        block += otherAnswersRow(result);
    }
    return block + "</tbody>\n</table>\n</section>\n";
}

std::string questionsSection(const exam::Test& test, const std::vector<StudentReport>& reports) {
    const std::vector<QuestionResult> questions = questionResults(test, reports);
    std::string section =
        "<h3>Вопросы: сначала те, на которые чаще отвечали неверно</h3>\n" +
        facilityChart(test.number, questions) +
        "<p class=\"legend\">Полоса — доля учеников, ответивших верно (индекс лёгкости); "
        "красная — верно ответили меньше половины. Индекс различения — доля верных ответов в "
        "сильной трети класса минус доля в слабой (трети по числу верных ответов): около нуля "
        "или меньше — вопрос не отличает знающих от незнающих; нужны хотя бы 3 отчёта.</p>\n";
    for (const QuestionResult& question : questions) {
        section += questionBlock(test, question);
    }
    return section;
}

// The students of one test, then its questions.
std::string testSection(const exam::Test& test, const std::vector<StudentReport>& reports) {
    return "<h2 id=\"test" + std::to_string(test.number) + "\">Тест " +
           std::to_string(test.number) +
           "</h2>\n<p class=\"lead\">Отчётов: " + std::to_string(reports.size()) +
           ", средний результат " + percent(averagePercentage(reports)) + ".</p>\n" +
           studentsSection(reports) + questionsSection(test, reports);
}

std::string testSections(const ClassFolder& folder) {
    std::string sections;
    for (const int number : takenTests(folder)) {
        if (const exam::Test* test = bank::findTest(number)) {
            sections += testSection(*test, reportsOf(folder, number));
        }
    }
    return sections;
}

// Each topic's share of right answers in each test taken and in all of them: question k of every
// test is on topic k.
std::string topicsSection(const ClassFolder& folder) {
    if (folder.reports.empty()) {
        return {};
    }
    const std::vector<int> taken = takenTests(folder);
    std::string section =
        "<h2 id=\"topics\">Темы: доля верных ответов</h2>\n<table class=\"topics\">\n"
        "<thead><tr><th class=\"count\">№</th><th>Тема</th>";
    for (const int test : taken) {
        section += "<th class=\"count\">Тест " + std::to_string(test) + "</th>";
    }
    section += "<th class=\"count\">Всего</th></tr></thead>\n<tbody>\n";
    const auto share = [](std::optional<double> facility) {
        if (!facility) {
            return cell("count none", "—");
        }
        return cell(*facility < chart::LowFacility ? "count low" : "count",
                    percent(roundedPercent(*facility)));
    };
    for (int question = 1; question <= bank::mostQuestions(); ++question) {
        section += "<tr>" + cell("count", std::to_string(question)) +
                   cell("", escaped(bank::topic(question)));
        for (const int test : taken) {
            section += share(topicFacility(reportsOf(folder, test), question));
        }
        section += share(topicFacility(folder.reports, question)) + "</tr>\n";
    }
    return section +
           "</tbody>\n</table>\n<p class=\"legend\">Вопрос с номером темы в каждом тесте — на "
           "эту тему; красным — верно ответили меньше половины.</p>\n";
}

std::string othersSection(const ClassFolder& folder) {
    if (folder.others.empty()) {
        return {};
    }
    std::string section =
        "<h2>Файлы, которые не прочитаны как отчёты</h2>\n<table class=\"others\">\n"
        "<thead><tr><th>Файл</th><th>Почему</th></tr></thead>\n<tbody>\n";
    for (const OtherFile& other : folder.others) {
        section += "<tr>" + cell("file", escaped(other.fileName)) +
                   cell("", escaped(other.reason)) + "</tr>\n";
    }
    return section + "</tbody>\n</table>\n";
}

}  // namespace

std::string classPage(const ClassFolder& folder) {
    return head(folder) + introduction(folder) + testSections(folder) + topicsSection(folder) +
           othersSection(folder) + "</body>\n</html>\n";
}

}  // namespace results
