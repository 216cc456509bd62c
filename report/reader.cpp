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

// The lines without their CR LF, as UTF-8, read as they are asked for: how many there are is
// known once the test's line has been read.
class Lines {
  public:
    explicit Lines(std::string_view bytes) : bytes_(bytes) {}

    // Line `number` (1-based).
    const std::string& at(int number) {
        while (static_cast<int>(lines_.size()) < number) {
            readLine();
        }
        return lines_[static_cast<std::size_t>(number - 1)];
    }

    // The report has `count` lines.
    void expect(int count) { count_ = count; }

    // Nothing follows the last line.
    void expectEnd() {
        at(count_);
        if (!bytes_.empty()) {
            fail(count_ + 1, "после конца отчёта есть ещё текст");
        }
    }

  private:
    void readLine() {
        const int line = static_cast<int>(lines_.size()) + 1;
        std::string_view& bytes = bytes_;
        if (bytes.empty()) {
            fail(line, count_ == 0
                           ? "файл обрывается до номера теста"
                           : "файл обрывается, а в отчёте " + std::to_string(count_) + " строка");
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
        lines_.push_back(platform::fromCp1251(text));
        bytes.remove_prefix(end + 1);
    }

    std::string_view bytes_;
    std::vector<std::string> lines_;
    int count_ = 0;
};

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

std::string keyText(const exam::Test& test, int question) {
    return std::to_string(test.correctOption(question));
}

// "|         CHOSEN         |          CORRECT         |", read from both ends: where the row
// ends in the middle separator and the key's option, that is the Correct text (as the program
// wrote it); otherwise the Chosen text ends at the first separator (the program writes one
// character or none there).
void readRow(int line, const std::string& key, std::string_view text, std::string& chosen,
             std::string& correct) {
    if (text.size() < RowStart.size() + RowMiddle.size() + RowEnd.size() ||
        !text.starts_with(RowStart) || !text.ends_with(RowEnd)) {
        fail(line, "ожидалась строка таблицы ответов вида " + quoted(ExampleRow));
    }
    text.remove_prefix(RowStart.size());
    text.remove_suffix(RowEnd.size());
    const std::string keyEnd = std::string(RowMiddle) + key;
    const std::size_t middle =
        text.ends_with(keyEnd) ? text.size() - keyEnd.size() : text.find(RowMiddle);
    if (middle == std::string_view::npos) {
        fail(line, "в строке таблицы нет средней черты между вариантами");
    }
    chosen = text.substr(0, middle);
    correct = text.substr(middle + RowMiddle.size());
}

// Line 3, " Тест k": the test of the report, one of `tests`.
exam::Test readTestLine(const std::string& line, std::span<const exam::Test> tests) {
    for (const exam::Test& test : tests) {
        if (line == std::string(TestLine) + std::to_string(test.number)) {
            return test;
        }
    }
    const std::string first = quoted(std::string(TestLine) + std::to_string(tests.front().number));
    const std::string last = quoted(std::string(TestLine) + std::to_string(tests.back().number));
    fail(3, "ожидалось " + (tests.size() == 1 ? first : first + " … " + last));
}

ReadReport read(std::string_view bytes, std::span<const exam::Test> tests) {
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
    constexpr int TestLineNumber = 3;
    Lines lines(bytes);
    ReadReport report;
    readStudentLine(lines.at(1), report);
    expectLine(2, lines.at(2), Heading);
    report.test = readTestLine(lines.at(TestLineNumber), tests);
    const int count = lineCount(report.test.questionCount());
    lines.expect(count);
    for (std::size_t i = 0; i < std::size(TableHead); ++i) {
        const int line = TestLineNumber + 1 + static_cast<int>(i);
        expectLine(line, lines.at(line), TableHead[i]);
    }
    report.chosen.resize(static_cast<std::size_t>(report.test.questionCount()));
    report.correct.resize(report.chosen.size());
    for (int k = 1; k <= report.test.questionCount(); ++k) {
        const int line = FirstRowLine + k - 1;
        readRow(line, keyText(report.test, k), lines.at(line), report.chosen[k - 1],
                report.correct[k - 1]);
    }
    expectLine(count, lines.at(count), Rule);
    lines.expectEnd();
    return report;
}

}  // namespace

ReadResult readReport(std::string_view bytes, std::span<const exam::Test> tests) {
    try {
        return {read(bytes, tests), {}};
    } catch (const NotAReport& notAReport) {
        return {std::nullopt, notAReport.fault};
    }
}

int correctAnswers(const ReadReport& report) {
    int correct = 0;
    for (int k = 1; k <= report.test.questionCount(); ++k) {
        correct += report.chosen[k - 1] == keyText(report.test, k) ? 1 : 0;
    }
    return correct;
}

std::vector<int> editedCorrectTexts(const ReadReport& report) {
    std::vector<int> edited;
    for (int k = 1; k <= report.test.questionCount(); ++k) {
        if (report.correct[k - 1] != keyText(report.test, k)) {
            edited.push_back(k);
        }
    }
    return edited;
}

bool percentageAgreesWithRows(const ReadReport& report) {
    return std::to_string(report.percentage) ==
           exam::percentageText(correctAnswers(report), report.test.questionCount());
}

}  // namespace report
