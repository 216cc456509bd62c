/*
 * Builds the class's summary page as one self-contained HTML string. It starts with the head,
 * holding the inline style and a content policy that lets nothing load from outside, then an
 * introduction over all the reports. Each test taken gets a section with its students ranked by
 * result, its questions with their item-analysis flags and option counts, and every student's
 * answers. A table of topics across the tests and a list of the files that were not reports close
 * the page. Every text taken from a report or a file name passes through escaped(). Ids such as
 * t2-q5 and t2-student-3 tie the links in the rankings and the chart to the blocks further down.
 */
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
#include "results/page_text.h"
#include "results/question_area.h"
#include "results/statistics.h"
#include "testing/review.h"

namespace results {
namespace {

// Binds a number to the sign after it, so that a line never breaks between them.
constexpr std::string_view NoBreak = "\u00A0";

// Escapes each line on its own and joins the lines with <br>: "a\nb" gives "a<br>b". A text
// without a newline is escaped whole, and a trailing newline leaves an empty last piece after the
// <br>.
std::string escapedLines(std::string_view text) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // When end is npos, end - start wraps to a huge count, and substr clamps it to the rest of
        // the text.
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
    // Only Normal runs have their line breaks turned into <br>; raised and lowered runs are each
    // escaped as one piece inside their tag.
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

// Used for every percentage on the page: percent(40) gives "40", a no-break space, then "%".
std::string percent(int value) {
    return std::to_string(value) + std::string(NoBreak) + "%";
}

// Halves up; a share summed from fractions may fall a hair below the half it is.
int roundedPercent(double share) {
    // A share of 0.125 that was summed to 0.12499999999 would round to 12 without the hair and
    // gives 13 with it. lround rounds halves away from zero, which for shares from 0 to 1 means
    // up.
    constexpr double Hair = 1e-9;
    return static_cast<int>(std::lround(share * 100 + Hair));
}

// "0,40", "−0,20": two decimals, a decimal comma and a minus sign.
std::string indexText(double value) {
    // Printing the magnitude keeps a hyphen out of the digits, so that the sign can be the
    // typographic minus added below.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%.2f", std::abs(value));
    std::string text = digits;
    text[text.find('.')] = ',';
    // The threshold follows the rounding: −0.004 prints as 0,00 with no sign, while −0.006 prints
    // as −0,01.
    return (value < -0.005 ? "−" : "") + text;
}

// An empty class list gives a bare <td>. The classes go into the attribute unescaped, and every
// caller here passes only fixed class names.
std::string cell(std::string_view classes, const std::string& content) {
    return classes.empty() ? "<td>" + content + "</td>"
                           : "<td class=\"" + std::string(classes) + "\">" + content + "</td>";
}

// The target is an id on this page, so the href is a fragment.
std::string link(const std::string& target, const std::string& content) {
    return "<a href=\"#" + target + "\">" + content + "</a>";
}

// Read by a screen reader, not shown: the words a glance at the layout gives.
std::string unseen(std::string_view text) {
    // The .unseen style clips the text to one hidden pixel rather than removing it, so a screen
    // reader still reads it.
    return "<span class=\"unseen\">" + std::string(text) + "</span>";
}

// Ids within the page: every test has its own students and questions.
std::string testId(const exam::Test& test) {
    return "t" + std::to_string(test.number);
}

std::string studentId(const exam::Test& test, int place) {
    return testId(test) + "-student-" + std::to_string(place);
}

std::string questionId(const exam::Test& test, int question) {
    return testId(test) + "-q" + std::to_string(question);
}

// ---- The page's parts ----------------------------------------------------------------------

// Sizes in points and millimetres for print, none below 11 px on a screen; every width from a
// phone's to a wide monitor's re-lays the page out without scrolling it sideways. What a student
// typed or named breaks anywhere, so that no word of it widens a table.
constexpr std::string_view Style = R"(
@page { size: A4; margin: 12mm; }
* { box-sizing: border-box; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body { font-family: "DejaVu Sans", "Segoe UI", Arial, sans-serif; font-size: 10pt;
       line-height: 1.35; color: #1a1a1a; background: #fff; margin: 0; overflow-wrap: break-word; }
main { max-width: 186mm; margin: 0 auto; padding: 8mm 4mm; }
@media (max-width: 480px) { main { padding: 4mm 2.5mm; } }
@media print { main { max-width: none; padding: 0; } }
h1 { font-size: 18pt; margin: 0 0 1mm; }
h2 { font-size: 13pt; margin: 8mm 0 2mm; padding-bottom: 1mm; border-bottom: 1.5px solid #1a1a1a;
     break-after: avoid; }
h3 { font-size: 12pt; margin: 6mm 0 2mm; break-after: avoid; }
h4 { font-size: 11pt; margin: 0 0 1mm; break-after: avoid; }
p { margin: 0 0 2mm; }
.lead-in { break-after: avoid; }
a { color: #1d4f91; }
.lead { color: #444; }
.unseen { position: absolute; width: 1px; height: 1px; margin: -1px; padding: 0; border: 0;
          overflow: hidden; clip: rect(0 0 0 0); clip-path: inset(50%); white-space: nowrap; }
table { width: 100%; border-collapse: collapse; }
thead { display: table-header-group; }
tr { break-inside: avoid; }
th { text-align: left; font-weight: bold; border-bottom: 1px solid #1a1a1a; }
th, td { padding: 1.2mm 1.5mm; vertical-align: top; overflow-wrap: break-word; }
td, tbody th { border-bottom: 0.5px solid #c8c8c8; font-weight: normal; }
@media (max-width: 480px) { table { font-size: 9pt; } th, td { padding: 1mm 1mm; } }
.count { text-align: right; }
td.count { white-space: nowrap; }
.small { display: block; font-size: 8.5pt; color: #555; }
sup, sub { font-size: max(0.8em, 11px); line-height: 0; }
.students { table-layout: fixed; }
.students td, .others .file, td.typed { overflow-wrap: anywhere; }
.students .place { width: 2.4em; }
.students .class { width: 4.5em; }
.students .result { width: 6.8em; }
.students .missed { width: 27%; }
.none { color: #595959; font-style: italic; }
.flag { font-weight: bold; color: #a4262c; }
.note { display: block; font-size: 8.5pt; color: #a4262c; }
.chart { margin: 2mm 0 0; break-inside: avoid; }
.chart figcaption { font-weight: bold; margin-bottom: 1mm; }
.facility th:first-child { width: 6.5em; }
.facility th.count { width: 7em; }
.facility td { vertical-align: middle; }
.bar { display: flex; align-items: center; gap: 1.5mm; }
.track { flex: 1; height: 3.4mm; border-right: 1px solid #c8c8c8;
         background: repeating-linear-gradient(to right, #c8c8c8 0 1px, transparent 1px 25%); }
.fill { display: block; height: 100%; background: #3b6ea5; }
.fill.low { background: #c8553d; }
.bar .value { min-width: 3.2em; text-align: right; white-space: nowrap; }
.legend { font-size: 9pt; color: #444; margin-top: 2mm; }
.question { break-inside: avoid; margin-top: 6mm; }
.question .score, .student .score { font-weight: normal; }
.test-lead { color: #444; }
.question .text { margin: 1mm 0 2mm; }
.area { position: relative; overflow: hidden; margin: 1mm 0 2mm; }
.area img { position: absolute; height: auto; }
.question .text { display: none; }
@media screen and (max-width: 719px) { .question .text { display: block; } }
.flags { margin: 1mm 0 2mm; padding-left: 5mm; color: #a4262c; }
.options td:first-child { width: 38%; }
.options .right td:first-child { font-weight: bold; }
.options .mistake { color: #333; }
.student { break-inside: avoid; margin-top: 5mm; }
.answers { list-style: none; margin: 1mm 0 0; padding: 0; display: grid; gap: 1mm;
           grid-template-columns: repeat(auto-fill, minmax(5.2em, 1fr)); }
.answers li { border: 0.5px solid #c8c8c8; padding: 0.6mm 1.2mm; overflow-wrap: anywhere; }
.answers .number { font-weight: bold; margin-right: 1.2mm; }
.answers .wrong { background: #fbeaea; border-color: #d9a5a5; }
.answers .key { display: block; font-size: 8.5pt; }
.wide { overflow-x: auto; }
.topics td.low { color: #a4262c; font-weight: bold; }
)";

// A std::set keeps each class once, in byte order: reports of 9Б, 9А and 9А give "Классы 9А, 9Б".
// Blank classes are left out, and with none at all the label is empty.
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

// The policy allows only inline style and data: images, so the page fetches nothing and runs no
// script. The title carries the class label when there is one.
std::string head(const ClassFolder& folder) {
    const std::string label = classLabel(folder);
    return "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
           "style-src 'unsafe-inline'; img-src data:\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>Итоги класса" +
           (label.empty() ? "" : " — " + escaped(label)) + "</title>\n<style>" +
           std::string(Style) + "</style>\n</head>\n<body>\n<main>\n";
}

int averagePercentage(const std::vector<StudentReport>& reports) {
    int sum = 0;
    for (const StudentReport& student : reports) {
        sum += student.report.percentage;
    }
    return static_cast<int>(
        std::lround(static_cast<double>(sum) / static_cast<double>(reports.size())));
}

// The lead names the classes, then the count and average of all reports, or that the folder has
// none. It adds how many reports were edited and how many files were not reports, each only when
// that count is above zero.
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
    // A report counts once as edited, whether its percentage, its Correct texts or both were
    // changed.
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

// Compares the text exactly with the key's digit, so an empty text, " 2" or "2." all count as
// wrong.
bool answeredRight(const StudentReport& student, int question) {
    return student.report.chosen[question - 1] ==
           std::to_string(student.report.test.correctOption(question));
}

// Questions are numbered from 1, as on the page and in the report's rows.
std::vector<int> missedQuestions(const StudentReport& student) {
    std::vector<int> missed;
    for (int k = 1; k <= student.report.test.questionCount(); ++k) {
        if (!answeredRight(student, k)) {
            missed.push_back(k);
        }
    }
    return missed;
}

// A report with a blank name shows a greyed "имя не указано" instead of an empty link.
std::string nameOf(const StudentReport& student) {
    return shownName(student).empty() ? "<span class=\"none\">имя не указано</span>"
                                      : escaped(shownName(student));
}

// Marks the report and sets editNote's reason below the mark; gives nothing for a report that was
// not edited.
std::string editMark(const StudentReport& student) {
    const std::string note = editNote(student);
    return note.empty() ? ""
                        : " <span class=\"flag\">отчёт изменён</span><span class=\"note\">" +
                              escaped(note) + "</span>";
}

std::string rightOfAll(const StudentReport& student) {
    return std::to_string(student.correct) + " из " +
           std::to_string(student.report.test.questionCount());
}

// Whether the reports give more than one class (an empty one counts): else the introduction
// names the class and a column of it would say the same on every row.
bool severalClasses(const std::vector<StudentReport>& reports) {
    // Compares each class with the first report's, so 9А and a blank class count as two classes.
    // On an empty list the lambda never runs, so front() is never reached.
    return std::any_of(reports.begin(), reports.end(), [&](const StudentReport& s) {
        return shownClass(s) != shownClass(reports.front());
    });
}

// The place number makes the name a link to the same student's answers further down. Both sections
// rank by byResult and count places from 1 in the same way.
std::string studentRow(const exam::Test& test, int place, const StudentReport& student,
                       bool classColumn) {
    const std::vector<int> missed = missedQuestions(student);
    return "<tr>" + cell("count", std::to_string(place)) +
           cell("", link(studentId(test, place), nameOf(student)) + editMark(student) +
                        "<span class=\"small\">" + escaped(student.fileName) + "</span>") +
           (classColumn ? cell("", escaped(shownClass(student))) : "") +
           cell("count", percent(student.report.percentage) + "<span class=\"small\">" +
                             rightOfAll(student) + "</span>") +
           cell("", missed.empty() ? "—" : numberList(missed)) + "</tr>\n";
}

// The class column's header and its cells both depend on the one classColumn flag, so the columns
// stay aligned.
std::string studentsSection(const exam::Test& test, const std::vector<StudentReport>& reports) {
    const bool classColumn = severalClasses(reports);
    std::string section =
        "<h3>Ученики по результату</h3>\n<table class=\"students\">\n<thead><tr>"
        "<th class=\"count place\" scope=\"col\">№</th>"
        "<th scope=\"col\">Ученик и файл отчёта</th>" +
        std::string(classColumn ? "<th class=\"class\" scope=\"col\">Класс</th>" : "") +
        "<th class=\"count result\" scope=\"col\">Результат</th>"
        "<th class=\"missed\" scope=\"col\">Неверно или без ответа</th></tr></thead>\n"
        "<tbody>\n";
    int place = 0;
    for (const StudentReport* student : byResult(reports)) {
        section += studentRow(test, ++place, *student, classColumn);
    }
    return section + "</tbody>\n</table>\n";
}

// The facility of every question as a bar in a table of the same figures, the most missed at the
// top: it re-lays itself out at any width and a screen reader steps through it.
constexpr double LowFacility = 0.5;

// The bar's width and its figure use the same rounded percentage, and a facility below one half
// colours the fill as low. A question with no discrimination index, which the legend says needs at
// least 3 reports, shows a dash.
std::string facilityRow(const exam::Test& test, const QuestionResult& question) {
    const double facility = question.facility();
    const std::string width = std::to_string(roundedPercent(facility));
    return "<tr><th scope=\"row\">" +
           link(questionId(test, question.question),
                "Вопрос " + std::to_string(question.question)) +
           "</th><td><div class=\"bar\"><span class=\"track\" aria-hidden=\"true\">"
           "<span class=\"fill" +
           (facility < LowFacility ? " low" : "") + "\" style=\"width: " + width +
           "%\"></span></span><span class=\"value\">" + percent(roundedPercent(facility)) +
           "</span></div></td>" +
           cell("count", question.discrimination ? indexText(*question.discrimination) : "—") +
           "</tr>\n";
}

// The caption's id names the table through aria-labelledby, so it carries the test's id to stay
// unique.
std::string facilityChart(const exam::Test& test, const std::vector<QuestionResult>& questions) {
    const std::string title = testId(test) + "-chart";
    std::string chart =
        "<figure class=\"chart\">\n<figcaption id=\"" + title +
        "\">Доля верных ответов на каждый вопрос теста " + std::to_string(test.number) +
        "</figcaption>\n<table class=\"facility\" aria-labelledby=\"" + title +
        "\">\n"
        "<thead><tr><th scope=\"col\">Вопрос</th><th scope=\"col\">Доля верных ответов</th>"
        "<th class=\"count\" scope=\"col\">Индекс различения</th></tr></thead>\n<tbody>\n";
    for (const QuestionResult& question : questions) {
        chart += facilityRow(test, question);
    }
    return chart +
           "</tbody>\n</table>\n<p class=\"legend\">Полоса — доля учеников, ответивших верно "
           "(индекс лёгкости); красная — верно ответили меньше половины. Индекс различения — "
           "корреляция между ответом на вопрос (верно или нет) и числом верных ответов на "
           "остальные вопросы, от −1 до 1: чем он больше, тем лучше вопрос отличает знающих от "
           "незнающих; ниже 0,30 — вопрос стоит проверить, отрицательный — вероятно, в ключе или в "
           "вопросе ошибка; нужны хотя бы 3 отчёта. Сильная и слабая трети — треть класса с "
           "наибольшим и треть с наименьшим числом верных ответов; ученики с равным числом на "
           "границе трети делят её оставшиеся места поровну.</p>\n</figure>\n";
}

// Each raised flag becomes one sentence. For each option in optionsOfTheStrong the sentence shows
// both thirds' shares of it, for example option 3 at 60 % against 20 %; shares are indexed from
// option 1 at position 0.
std::vector<std::string> flagTexts(const exam::Test& test, const QuestionResult& result) {
    const QuestionFlags flags = flagsOf(test, result);
    std::vector<std::string> texts;
    if (flags.veryHard) {
        texts.push_back("очень трудный: верно ответили не больше " + percent(VeryHardPercent));
    }
    if (flags.veryEasy) {
        texts.push_back("очень лёгкий: верно ответили не меньше " + percent(VeryEasyPercent));
    }
    if (flags.lowDiscrimination) {
        texts.push_back("индекс различения ниже " + indexText(LowDiscrimination) +
                        " — стоит проверить");
    }
    if (flags.negativeDiscrimination) {
        texts.emplace_back(
            "индекс различения отрицательный — вероятно, ошибка в ключе или в вопросе");
    }
    for (const int option : flags.optionsOfTheStrong) {
        texts.push_back(
            "вариант " + std::to_string(option) + " сильная треть выбирала чаще слабой (" +
            percent(roundedPercent((*result.upperChose)[option - 1])) + " и " +
            percent(roundedPercent((*result.lowerChose)[option - 1])) + ") — проверьте ключ");
    }
    return texts;
}

// Gives an empty string when nothing is flagged, rather than an empty <ul>.
std::string flagList(const exam::Test& test, const QuestionResult& result) {
    const std::vector<std::string> texts = flagTexts(test, result);
    if (texts.empty()) {
        return {};
    }
    std::string list = "<ul class=\"flags\">";
    for (const std::string& text : texts) {
        list += "<li>" + text + "</li>";
    }
    return list + "</ul>\n";
}

// The right option is marked in words as well as in bold. A wrong option shows the bank's typical
// mistake for it, and the right one an empty cell. Options are numbered from 1, their texts from
// 0.
std::string optionRow(const exam::Test& test, const QuestionResult& result,
                      const bank::QuestionTexts& texts, int option) {
    const bool right = option == test.correctOption(result.question);
    const std::string label = std::to_string(option) + ") " + html(texts.options[option - 1]) +
                              (right ? " — верный ответ" : "");
    return std::string(right ? "<tr class=\"right\">" : "<tr>") + cell("", label) +
           cell("count", std::to_string(result.chosen[option - 1])) +
           cell("mistake", right ? "" : html(texts.mistakes[option - 1])) + "</tr>\n";
}

// Lists the typed texts in quotes, each followed by its report count when above one, as in «5»,
// «два» (2). The row's count is the total over all of them, and every text is escaped since it
// comes from a report.
std::string otherAnswersRow(const QuestionResult& result) {
    std::string texts;
    int count = 0;
    for (const auto& [text, reports] : result.otherTexts) {
        texts += (texts.empty() ? "«" : ", «") + escaped(text) + "»" +
                 (reports > 1 ? " (" + std::to_string(reports) + ")" : "");
        count += reports;
    }
    return "<tr>" + cell("typed", "Не номер варианта: " + texts) +
           cell("count", std::to_string(count)) +
           cell("mistake", "ответ исправлен в отчёте после теста; считается неверным") + "</tr>\n";
}

// The bank's texts for the test are indexed by question from 0. The question's text paragraph is
// hidden by the style except on screens up to 719 px wide.
std::string questionBlock(const exam::Test& test, const QuestionResult& result) {
    const bank::QuestionTexts& texts =
        bank::testTexts(test)[static_cast<std::size_t>(result.question - 1)];
    std::string block = "<section class=\"question\" id=\"" + questionId(test, result.question) +
                        "\">\n<h4>Вопрос " + std::to_string(result.question) +
                        " <span class=\"score\">— верно ответили " + std::to_string(result.right) +
                        " из " + std::to_string(result.reports) + " (" +
                        percent(roundedPercent(result.facility())) + "), индекс различения " +
                        (result.discrimination ? indexText(*result.discrimination) : "—") +
                        "</span></h4>\n" + flagList(test, result) +
                        questionArea(test, result.question) + "<p class=\"text\">" +
                        html(texts.question) +
                        "</p>\n<table class=\"options\">\n<thead><tr><th scope=\"col\">Вариант "
                        "ответа</th><th class=\"count\" scope=\"col\">Выбрали</th>"
                        "<th scope=\"col\">Типичная ошибка</th></tr></thead>\n<tbody>\n";
    for (int option = 1; option <= exam::OptionCount; ++option) {
        block += optionRow(test, result, texts, option);
    }
    // The rows for no answer and for other texts appear only when some report has them.
    if (result.unanswered > 0) {
        block += "<tr>" + cell("none", "Без ответа") +
                 cell("count", std::to_string(result.unanswered)) + cell("", "") + "</tr>\n";
    }
    if (!result.otherTexts.empty()) {
        block += otherAnswersRow(result);
    }
    return block + "</tbody>\n</table>\n</section>\n";
}

// The questions that item analysis flags, in the chart's order, each a link to its block.
std::string flaggedQuestions(const exam::Test& test, const std::vector<QuestionResult>& questions) {
    // Keeps the order of questions, which is also the chart's, and joins the links with commas.
    // With nothing flagged the whole paragraph is left out.
    std::string list;
    for (const QuestionResult& question : questions) {
        if (flagsOf(test, question).any()) {
            list += (list.empty() ? "" : ", ") +
                    link(questionId(test, question.question), std::to_string(question.question));
        }
    }
    return list.empty() ? ""
                        : "<p class=\"lead-in\">Стоит посмотреть вопросы " + list +
                              " — почему, сказано в их разборе.</p>\n";
}

std::string questionsSection(const exam::Test& test, const std::vector<StudentReport>& reports) {
    // Computed once and shared by the flagged list, the chart and the blocks, so all three show
    // the same figures in the same order.
    const std::vector<QuestionResult> questions = questionResults(test, reports);
    std::string section = "<h3>Вопросы: сначала те, на которые чаще отвечали неверно</h3>\n" +
                          flaggedQuestions(test, questions) + facilityChart(test, questions);
    for (const QuestionResult& question : questions) {
        section += questionBlock(test, question);
    }
    return section;
}

// One answer of a report as the report holds it: the chosen text, and the right option where it
// is another.
std::string answerItem(const StudentReport& student, int question) {
    // The text is shown as the report holds it: an empty text as "нет ответа", an option number
    // bare, and anything else quoted to set it apart from an option.
    const std::string& chosen = student.report.chosen[question - 1];
    const bool right = answeredRight(student, question);
    const bool option = exam::chosenOption(chosen).has_value();
    std::string shown = chosen.empty() ? "<span class=\"none\">нет ответа</span>"
                        : option       ? escaped(chosen)
                                       : "«" + escaped(chosen) + "»";
    // Only the number shows on screen, while the hidden "Вопрос" and colon let a screen reader say
    // it in full. A wrong answer also shows the key's option under it.
    std::string item = std::string(right ? "<li>" : "<li class=\"wrong\">") +
                       "<span class=\"number\">" + unseen("Вопрос ") + std::to_string(question) +
                       unseen(":") + "</span>" + shown;
    if (!right) {
        item += "<span class=\"key\">верный " +
                std::to_string(student.report.test.correctOption(question)) + "</span>";
    }
    return item + "</li>";
}

// The id matches the link in the students' table for the same place.
std::string studentAnswers(const exam::Test& test, int place, const StudentReport& student) {
    std::string block = "<section class=\"student\" id=\"" + studentId(test, place) + "\">\n<h4>" +
                        std::to_string(place) + ". " + nameOf(student) +
                        " <span class=\"score\">— " +
                        (shownClass(student).empty() ? "" : escaped(shownClass(student)) + ", ") +
                        percent(student.report.percentage) + ", верно " + rightOfAll(student) +
                        "</span></h4>\n<p class=\"small\">Файл: " + escaped(student.fileName) +
                        editMark(student) + "</p>\n<ol class=\"answers\">";
    for (int k = 1; k <= test.questionCount(); ++k) {
        block += answerItem(student, k);
    }
    return block + "</ol>\n</section>\n";
}

std::string answersSection(const exam::Test& test, const std::vector<StudentReport>& reports) {
    std::string section =
        "<h3>Ответы учеников</h3>\n<p class=\"legend\">Каждый отчёт целиком: номер вопроса и "
        "выбранный вариант, как он записан в отчёте; под неверным ответом — верный вариант.</p>\n";
    // Ranks with byResult again, so place numbers match those in the students' table.
    int place = 0;
    for (const StudentReport* student : byResult(reports)) {
        section += studentAnswers(test, ++place, *student);
    }
    return section;
}

// The students of one test, its questions, then each student's answers.
std::string testSection(const exam::Test& test, const std::vector<StudentReport>& reports) {
    // The heading's id lets the test be linked to. The average here covers only this test's
    // reports.
    return "<h2 id=\"" + testId(test) + "\">Тест " + std::to_string(test.number) +
           "</h2>\n<p class=\"test-lead\">Отчётов: " + std::to_string(reports.size()) +
           ", средний результат " + percent(averagePercentage(reports)) + ".</p>\n" +
           studentsSection(test, reports) + questionsSection(test, reports) +
           answersSection(test, reports);
}

std::string testSections(const ClassFolder& folder) {
    std::string sections;
    // Tests come in ascending number order. A number the bank's findTest does not know gets no
    // section, though its reports still count in the introduction.
    for (const int number : takenTests(folder)) {
        if (const exam::Test* test = bank::findTest(number)) {
            sections += testSection(*test, reportsOf(folder, number));
        }
    }
    return sections;
}

// A topic with no value shows a greyed dash; one below one half gets the low colour.
std::string topicShare(std::optional<double> facility) {
    if (!facility) {
        return cell("count none", "—");
    }
    return cell(*facility < LowFacility ? "count low" : "count",
                percent(roundedPercent(*facility)));
}

// Each topic's share of right answers in each test taken and in all of them: question k of every
// test is on topic k. A table as wide as the tests taken scrolls within itself on a narrow
// screen.
std::string topicsSection(const ClassFolder& folder) {
    // With no reports there is nothing to tabulate, so the section is left out.
    if (folder.reports.empty()) {
        return {};
    }
    const std::vector<int> taken = takenTests(folder);
    std::string section =
        "<h2 id=\"topics\">Темы: доля верных ответов</h2>\n<div class=\"wide\" role=\"region\" "
        "aria-labelledby=\"topics\" tabindex=\"0\">\n<table class=\"topics\">\n<thead><tr>"
        "<th class=\"count\" scope=\"col\">№</th><th scope=\"col\">Тема</th>";
    for (const int test : taken) {
        section += "<th class=\"count\" scope=\"col\">Тест " + std::to_string(test) + "</th>";
    }
    section += "<th class=\"count\" scope=\"col\">Всего</th></tr></thead>\n<tbody>\n";
    // Rows run up to bank::mostQuestions(), so each topic has a row even if some test is shorter.
    // A cell with no value shows a dash.
    for (int question = 1; question <= bank::mostQuestions(); ++question) {
        section += "<tr>" + cell("count", std::to_string(question)) +
                   cell("", escaped(bank::topic(question)));
        for (const int test : taken) {
            section += topicShare(topicFacility(reportsOf(folder, test), question));
        }
        section += topicShare(topicFacility(folder.reports, question)) + "</tr>\n";
    }
    return section +
           "</tbody>\n</table>\n</div>\n<p class=\"legend\">Вопрос с номером темы в каждом тесте "
           "— на эту тему; красным — верно ответили меньше половины.</p>\n";
}

// Both the file name and the reason are escaped, since a name comes from the folder and may hold
// characters that HTML treats as markup.
std::string othersSection(const ClassFolder& folder) {
    if (folder.others.empty()) {
        return {};
    }
    std::string section =
        "<h2>Файлы, которые не прочитаны как отчёты</h2>\n<table class=\"others\">\n"
        "<thead><tr><th scope=\"col\">Файл</th><th scope=\"col\">Почему</th></tr></thead>\n"
        "<tbody>\n";
    for (const OtherFile& other : folder.others) {
        section += "<tr>" + cell("file", escaped(other.fileName)) +
                   cell("", escaped(other.reason)) + "</tr>\n";
    }
    return section + "</tbody>\n</table>\n";
}

}  // namespace

// Joins the parts in page order; head opens <main>, and the tags at the end close it.
std::string classPage(const ClassFolder& folder) {
    return head(folder) + introduction(folder) + testSections(folder) + topicsSection(folder) +
           othersSection(folder) + "</main>\n</body>\n</html>\n";
}

}  // namespace results
