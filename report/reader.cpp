#include "report/reader.h"

#include <charconv>
#include <cstdio>

#include "platform/cp1251.h"
#include "report/report_format.h"
#include "testing/run_state.h"

namespace report {
namespace {

using namespace format;

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view InUtf8 = "текст в кодировке UTF-8, а отчёт пишется в Windows-1251";
constexpr std::string_view NotEncoded = "\x98";  // the one byte Windows-1251 leaves undefined
constexpr int MaxPercentageDigits = 3;
constexpr std::string_view ExampleRow = "|         1         |          2         |";

struct NotAReport {
    std::string fault;
};

[[noreturn]] void fail(int line, const std::string& what) {
    throw NotAReport{"строка " + std::to_string(line) + ": " + what};
}

std::string quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

std::string byteCode(unsigned char byte) {
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", byte);
    return code;
}

// A byte that no line of a report holds: a control character (the writer writes them as spaces)
// or the undefined byte.
void checkBytes(int line, std::string_view bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            fail(line, "символ CR посреди строки");
        }
        if (byte < 0x20 || byte == 0x7F) {
            fail(line, "управляющий символ " + byteCode(byte) + ", которого в отчёте не бывает");
        }
        if (c == NotEncoded[0]) {
            fail(line, "байт " + byteCode(byte) + ", которого нет в Windows-1251");
        }
    }
}

// The 31 lines without their CR LF, as UTF-8.
std::array<std::string, LineCount> splitLines(std::string_view bytes) {
    std::array<std::string, LineCount> lines;
    for (int line = 1; line <= LineCount; ++line) {
        if (bytes.empty()) {
            fail(line, "файл обрывается, а в отчёте 31 строка");
        }
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            fail(line, "файл обрывается посреди строки");
        }
        std::string_view text = bytes.substr(0, end);
        if (!text.ends_with('\r')) {
            fail(line, "конец строки LF без CR, а в отчёте строки кончаются CR LF");
        }
        text.remove_suffix(1);
        checkBytes(line, text);
        lines[line - 1] = platform::fromCp1251(text);
        bytes.remove_prefix(end + 1);
    }
    if (!bytes.empty()) {
        fail(LineCount + 1, "после конца отчёта есть ещё текст");
    }
    return lines;
}

int parsePercentage(std::string_view text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.size() > MaxPercentageDigits || text.front() == '-' ||
        text.front() == '+' || error != std::errc() || end != text.data() + text.size() ||
        value > 100) {
        fail(1, quoted(text) + " перед " + quoted(PercentageEnd) + " — не процент от 0 до 100");
    }
    return value;
}

// "Фамилия Имя Отчество учащийся КЛАСС класса выполнил P% работы.", read from its end: the
// percentage after the last " класса выполнил ", then the class back to the last " учащийся "
// before it, so that a name holding those words reads back whole (a class is a number and a
// letter).
void readStudentLine(const std::string& line, ReadReport& report) {
    if (!line.ends_with(PercentageEnd)) {
        fail(1, "строка не кончается словами " + quoted(PercentageEnd));
    }
    const std::size_t percentageEnd = line.size() - PercentageEnd.size();
    const std::size_t classEnd = percentageEnd < ClassEnd.size()
                                     ? std::string::npos
                                     : line.rfind(ClassEnd, percentageEnd - ClassEnd.size());
    if (classEnd == std::string::npos) {
        fail(1, "нет слов " + quoted(ClassEnd.substr(1, ClassEnd.size() - 2)) + " после " +
                    quoted(NameEnd.substr(1, NameEnd.size() - 2)));
    }
    const std::size_t nameEnd = classEnd < NameEnd.size()
                                    ? std::string::npos
                                    : line.rfind(NameEnd, classEnd - NameEnd.size());
    if (nameEnd == std::string::npos) {
        fail(1, "нет слова " + quoted(NameEnd.substr(1, NameEnd.size() - 2)));
    }
    const std::size_t classStart = nameEnd + NameEnd.size();
    const std::size_t percentageStart = classEnd + ClassEnd.size();
    report.name = line.substr(0, nameEnd);
    report.schoolClass = line.substr(classStart, classEnd - classStart);
    report.percentage = parsePercentage(
        std::string_view(line).substr(percentageStart, percentageEnd - percentageStart));
}

void expectLine(int line, const std::string& text, std::string_view expected) {
    if (text != expected) {
        fail(line, "ожидалось " + quoted(expected));
    }
}

std::string keyText(int question) {
    return std::to_string(exam::correctOption(question));
}

// "|         CHOSEN         |          CORRECT         |", read from both ends: where the row
// ends in the middle separator and the key's option, that is the Correct text (as the program
// wrote it); otherwise the Chosen text ends at the first separator (the program writes one
// character or none there).
void readRow(int line, int question, std::string_view text, std::string& chosen,
             std::string& correct) {
    if (text.size() < RowStart.size() + RowMiddle.size() + RowEnd.size() ||
        !text.starts_with(RowStart) || !text.ends_with(RowEnd)) {
        fail(line, "ожидалась строка таблицы ответов вида " + quoted(ExampleRow));
    }
    text.remove_prefix(RowStart.size());
    text.remove_suffix(RowEnd.size());
    const std::string keyEnd = std::string(RowMiddle) + keyText(question);
    const std::size_t middle =
        text.ends_with(keyEnd) ? text.size() - keyEnd.size() : text.find(RowMiddle);
    if (middle == std::string_view::npos) {
        fail(line, "в строке таблицы нет средней черты между вариантами");
    }
    chosen = text.substr(0, middle);
    correct = text.substr(middle + RowMiddle.size());
}

ReadReport read(std::string_view bytes) {
    if (bytes.empty()) {
        throw NotAReport{"файл пуст"};
    }
    if (bytes.find('\0') != std::string_view::npos) {
        throw NotAReport{"двоичный файл, а не текст"};
    }
    if (bytes.starts_with(Utf8Bom)) {
        throw NotAReport{std::string(InUtf8)};
    }
    // Before the bytes are checked: UTF-8 holds bytes that Windows-1251 leaves undefined.
    if (bytes.substr(0, bytes.find('\n')).find(NameEnd) != std::string_view::npos) {
        fail(1, std::string(InUtf8));
    }
    const std::array<std::string, LineCount> lines = splitLines(bytes);
    ReadReport report;
    readStudentLine(lines[0], report);
    for (std::size_t i = 0; i < std::size(Header); ++i) {
        expectLine(static_cast<int>(i) + 2, lines[i + 1], Header[i]);
    }
    for (int k = 1; k <= exam::QuestionCount; ++k) {
        const int line = FirstRowLine + k - 1;
        readRow(line, k, lines[line - 1], report.chosen[k - 1], report.correct[k - 1]);
    }
    expectLine(LineCount, lines[LineCount - 1], Rule);
    return report;
}

}  // namespace

ReadResult readReport(std::string_view bytes) {
    try {
        return {read(bytes), {}};
    } catch (const NotAReport& notAReport) {
        return {std::nullopt, notAReport.fault};
    }
}

int correctAnswers(const ReadReport& report) {
    int correct = 0;
    for (int k = 1; k <= exam::QuestionCount; ++k) {
        correct += report.chosen[k - 1] == keyText(k) ? 1 : 0;
    }
    return correct;
}

std::vector<int> editedCorrectTexts(const ReadReport& report) {
    std::vector<int> edited;
    for (int k = 1; k <= exam::QuestionCount; ++k) {
        if (report.correct[k - 1] != keyText(k)) {
            edited.push_back(k);
        }
    }
    return edited;
}

bool percentageAgreesWithRows(const ReadReport& report) {
    return std::to_string(report.percentage) == exam::percentageText(correctAnswers(report));
}

}  // namespace report
