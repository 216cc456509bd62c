/*
 * Turns a folder into the class's reports and its other entries. readClassFolder lists the folder,
 * skips the summary's own two files and reads each regular file through report::readReport against
 * the bank's tests. Every file that is no report, and every entry other than a folder, gets a
 * reason worded for the teacher. Both lists are then sorted. The remaining functions serve the
 * page: the name and class trimmed of spaces, a note on what was edited after the test, the tests
 * taken and the reports of each.
 */
#include "results/class_folder.h"

#include <algorithm>
#include <iterator>

#include "data/tests.h"
#include "platform/cp1251.h"
#include "platform/folder_input.h"
#include "platform/io_error.h"
#include "report/report_format.h"
#include "results/messages.h"
#include "results/russian_order.h"
#include "testing/run_state.h"

namespace results {
namespace {

// Trims ASCII spaces only: "  Иванов " gives "Иванов". A text of nothing but spaces gives an empty
// view, which the sorting and the page treat as no name or no class.
std::string_view withoutOuterSpaces(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return {};
    }
    return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

// Leaves out the two files the summary writes into this same folder, so that a second run does not
// list its own output as files that are no reports.
bool isSummaryFile(const std::string& name) {
    return name == TableFileName || name == PageFileName;
}

constexpr std::string_view NotAReport = "не отчёт программы: ";

// Whether the bytes hold a line only a report has, in Windows-1251 or saved again in UTF-8: then
// the reader's fault says what was changed; else the file never was a report.
bool holdsReportLines(std::string_view bytes) {
    using namespace report::format;
    // Each text is searched as Windows-1251 bytes and as UTF-8: a report opened and saved again in
    // UTF-8 still holds these lines, just not in the report's own encoding.
    for (const std::string_view text : {Heading, TableHead[1], ClassEnd}) {
        if (bytes.find(platform::toCp1251(text)) != std::string_view::npos ||
            bytes.find(text) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// Why the bytes are no report, worded for the teacher.
std::string fault(std::string_view bytes, std::string readersFault) {
    // A file that still looks like a report gets the reader's exact fault, such as a line number
    // and what is wrong there, without the "no report" prefix.
    if (holdsReportLines(bytes)) {
        return readersFault;
    }
    // An empty file, or one with a zero byte, keeps the reader's fault behind the prefix. Any
    // other text without report lines is simply called no report.
    if (bytes.empty() || bytes.find('\0') != std::string_view::npos) {
        return std::string(NotAReport) + readersFault;
    }
    return std::string(NotAReport) + "в тексте нет строк отчёта";
}

// Why an entry that is not a regular file is no report; empty for one that is left alone.
std::string_view entryProblem(platform::EntryKind kind) {
    using platform::EntryKind;
    // Folders give an empty reason and so are skipped without a word. readClassFolder never passes
    // a regular file here.
    switch (kind) {
        case EntryKind::RegularFile:
        case EntryKind::Folder:
            return {};
        case EntryKind::Pipe:
            return "именованный канал, а не файл";
        case EntryKind::Socket:
            return "сокет, а не файл";
        case EntryKind::Device:
            return "устройство, а не файл";
        case EntryKind::LinkToFile:
            return "ссылка на файл: ссылки не открываются, положите в папку сам отчёт";
        case EntryKind::LinkToFolder:
            return "ссылка на папку: ссылки не открываются";
        case EntryKind::LinkToOther:
            return "ссылка на канал, сокет или устройство: ссылки не открываются";
        case EntryKind::DanglingLink:
            return "ссылка на то, чего нет";
        case EntryKind::LinkLoop:
            return "ссылка, которая ведёт по кругу";
        case EntryKind::Unknown:
            break;
    }
    // Unknown leaves the switch and gets this general reason.
    return "не файл, или его вид не удалось узнать";
}

// The report in the file, or why it is none.
void readFile(const std::string& folder, const std::string& name, ClassFolder& read) {
    const std::string shown = platform::visibleText(name);
    std::string bytes;
    try {
        // Asks for one byte beyond the limit, so that a larger file shows itself by its size
        // without being read whole.
        bytes = platform::readFileStart(platform::pathInFolder(folder, name), MaxReportBytes + 1);
    } catch (const platform::IoError& error) {
        // A file that cannot be opened or read becomes one of the others, its reason worded by
        // ioProblem from the system's error number. Reading the rest of the folder goes on.
        read.others.push_back({shown, "файл не читается: " + ioProblem(error.number())});
        return;
    }
    if (bytes.size() > MaxReportBytes) {
        read.others.push_back({shown, std::string(NotAReport) + "файл больше 4 МБ"});
        return;
    }
    report::ReadResult result = report::readReport(bytes, bank::tests());
    if (!result.report) {
        read.others.push_back({shown, fault(bytes, std::move(result.fault))});
        return;
    }
    // Counted once here, so that ranking and the page need not count the rows again.
    const int correct = report::correctAnswers(*result.report);
    read.reports.push_back({shown, std::move(*result.report), correct});
}

}  // namespace

std::string_view shownName(const StudentReport& student) {
    return withoutOuterSpaces(student.report.name);
}

std::string_view shownClass(const StudentReport& student) {
    return withoutOuterSpaces(student.report.schoolClass);
}

std::string editNote(const StudentReport& student) {
    std::string note;
    if (!report::percentageAgreesWithRows(student.report)) {
        // No line break before the percent signs.
        note = "в первой строке " + std::to_string(student.report.percentage) +
               "\u00A0%, а по ответам в таблице " +
               exam::percentageText(student.correct, student.report.test.questionCount()) +
               "\u00A0%";
    }
    const std::vector<int> edited = report::editedCorrectTexts(student.report);
    if (!edited.empty()) {
        note += note.empty() ? "" : "; ";
        note += (edited.size() == 1 ? "изменён правильный вариант в вопросе "
                                    : "изменён правильный вариант в вопросах ") +
                numberList(edited);
    }
    return note;
}

// Sorted and without repeats: three reports of test 2 and one of test 1 give {1, 2}.
std::vector<int> takenTests(const ClassFolder& folder) {
    std::vector<int> taken;
    for (const StudentReport& student : folder.reports) {
        taken.push_back(student.report.test.number);
    }
    std::sort(taken.begin(), taken.end());
    taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
    return taken;
}

// copy_if keeps the folder's order, so the result stays sorted by name.
std::vector<StudentReport> reportsOf(const ClassFolder& folder, int test) {
    std::vector<StudentReport> reports;
    std::copy_if(
        folder.reports.begin(), folder.reports.end(), std::back_inserter(reports),
        [test](const StudentReport& student) { return student.report.test.number == test; });
    return reports;
}

ClassFolder readClassFolder(const std::string& folder) {
    ClassFolder read;
    // folderEntries throws platform::IoError when the folder cannot be listed, and that reaches
    // the caller; a single unreadable file does not.
    for (const platform::FolderEntry& entry : platform::folderEntries(folder)) {
        if (isSummaryFile(entry.name)) {
            continue;
        }
        if (entry.kind == platform::EntryKind::RegularFile) {
            readFile(folder, entry.name, read);
        } else if (const std::string_view problem = entryProblem(entry.kind); !problem.empty()) {
            read.others.push_back({platform::visibleText(entry.name), std::string(problem)});
        }
    }
    // Reports with a name come first, in russianBefore order. Equal names fall back to the file
    // name, so two reports of one student always come in the same order.
    std::sort(read.reports.begin(), read.reports.end(),
              [](const StudentReport& a, const StudentReport& b) {
                  const std::string_view left = shownName(a);
                  const std::string_view right = shownName(b);
                  // Reports without a name after the named ones.
                  if (left.empty() != right.empty()) {
                      return right.empty();
                  }
                  if (left != right) {
                      return russianBefore(left, right);
                  }
                  return russianBefore(a.fileName, b.fileName);
              });
    // The others are ordered by their shown file names alone.
    std::sort(read.others.begin(), read.others.end(), [](const OtherFile& a, const OtherFile& b) {
        return russianBefore(a.fileName, b.fileName);
    });
    return read;
}

}  // namespace results
