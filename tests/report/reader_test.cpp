/*
 * Checks report::readReport on reports the writer produced, on edited copies of them and on inputs
 * that are no report, each of which must give one exact fault text. The helpers load a stored
 * report as raw bytes, splice a new line (converted to Windows-1251) into its CRLF-separated text,
 * cut it to its first lines, or replace every occurrence of a substring. The positive tests check
 * the parsed fields and the three checks built on them: the count of right answers by the test's
 * key, which Correct texts differ from the key, and whether the written percentage agrees with the
 * rows.
 */
#include "report/reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/cp1251.h"
#include "report/report.h"
#include "report_tests.h"
#include "scratch_folder.h"
#include "tests/support/row_name.h"

namespace {

// Read as a report of test 1 or test 3.
report::ReadResult read(std::string_view bytes) {
    return report::readReport(bytes, testsupport::reportTests());
}

std::string expectedReport(const std::string& name) {
    // A file that cannot be opened reads as an empty string, so a missing expected report shows up
    // as a failed expectation rather than an exception.
    return readBytes(std::string(EXPECTED_REPORTS_DIR) + "/" + name + ".txt");
}

// A report the writer wrote: 12 answered, 7 right, 28 %.
std::string twelveAnswered() {
    return expectedReport("twelve-answered-seven-correct");
}

// The search resumes past the inserted text, so the new text is never searched again; replacing
// "\r\n" by "\n" in "a\r\nb" gives "a\nb" after one replacement.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The bytes of line k (1-based) replaced by `line`, given as UTF-8.
std::string withLine(int k, const std::string& line) {
    // Skips k - 1 CRLFs to reach the line's start and keeps the line's own CRLF; for k = 1 the
    // start stays 0 and the first CRLF ends the line.
    std::string text = twelveAnswered();
    std::size_t start = 0;
    for (int i = 1; i < k; ++i) {
        start = text.find("\r\n", start) + 2;
    }
    const std::size_t end = text.find("\r\n", start);
    // The report is in Windows-1251, so the UTF-8 text is converted before it is spliced in.
    return text.replace(start, end - start, platform::toCp1251(line));
}

std::string firstLines(int count) {
    std::string text = twelveAnswered();
    std::size_t end = 0;
    for (int i = 0; i < count; ++i) {
        end = text.find("\r\n", end) + 2;
    }
    return text.substr(0, end);
}

// The fields are 0-based: chosen[11] is question 12, chosen[12] is question 13, which was left
// unanswered, and correct[24] is question 25.
TEST(ReportReader, ReadsWhatTheWriterWrote) {
    const report::ReadResult result = read(twelveAnswered());
    ASSERT_TRUE(result.report) << result.fault;
    EXPECT_EQ(result.report->name, "Иванов Пётр Сергеевич");
    EXPECT_EQ(result.report->schoolClass, "10 \"Б\"");
    EXPECT_EQ(result.report->percentage, 28);
    EXPECT_EQ(result.report->chosen[0], "4");
    EXPECT_EQ(result.report->chosen[11], "1");
    EXPECT_EQ(result.report->chosen[12], "") << "unanswered";
    EXPECT_EQ(result.report->correct[24], "1");
    EXPECT_EQ(report::correctAnswers(*result.report), 7);
    EXPECT_TRUE(report::percentageAgreesWithRows(*result.report));
    EXPECT_TRUE(report::editedCorrectTexts(*result.report).empty());
}

TEST(ReportReader, ReadsAReportOfAnotherTestByItsKey) {
    const report::ReadResult result = read(expectedReport("test-3"));
    ASSERT_TRUE(result.report) << result.fault;
    EXPECT_EQ(result.report->test.number, 3);
    EXPECT_EQ(result.report->chosen.size(), 25u);
    EXPECT_EQ(report::correctAnswers(*result.report), 2) << "questions 1 and 2 by test 3's key";
    EXPECT_TRUE(report::editedCorrectTexts(*result.report).empty());
    EXPECT_TRUE(report::percentageAgreesWithRows(*result.report));
}

TEST(ReportReader, ReadsEmptyAndEditedFieldsAsWritten) {
    // The name is kept as written, untrimmed, even when it is only the spaces between empty name
    // parts.
    const report::ReadResult unregistered = read(expectedReport("no-registration"));
    ASSERT_TRUE(unregistered.report) << unregistered.fault;
    EXPECT_EQ(unregistered.report->name, "  ");
    EXPECT_EQ(unregistered.report->schoolClass, "");
    EXPECT_EQ(unregistered.report->percentage, 0);

    // Typed into the details window: texts that are no option, spaces, a cleared Correct field.
    const report::ReadResult edited = read(expectedReport("edited-fields"));
    ASSERT_TRUE(edited.report) << edited.fault;
    // This file is what the writer makes of the EditedFieldsAndLineBreaks case in report_test.cpp:
    // the line break became a space, and "ë", absent from Windows-1251, reads back as "?".
    EXPECT_EQ(edited.report->name, "Петров Водкин Zo? ");
    EXPECT_EQ(edited.report->schoolClass, "11  ");
    EXPECT_EQ(edited.report->chosen[1], "два");
    EXPECT_EQ(edited.report->chosen[6], "3 ");
    // The written "1\r\n2" came back with its CR and LF as two spaces.
    EXPECT_EQ(edited.report->chosen[8], "1  2");
    EXPECT_EQ(edited.report->correct[6], "");
    EXPECT_EQ(edited.report->correct[9], "ответ: 4");
    // Only row 10's "4" is the key's option.
    EXPECT_EQ(report::correctAnswers(*edited.report), 1);
    EXPECT_EQ(report::editedCorrectTexts(*edited.report), (std::vector<int>{7, 8, 10}));
    EXPECT_FALSE(report::percentageAgreesWithRows(*edited.report)) << "20 % against 1 right";
}

TEST(ReportReader, ANameHoldingTheFixedWordsAndACorrectTextHoldingTheSeparatorReadAsWritten) {
    // The separator between the Chosen and Correct columns, as the writer pads it.
    const std::string middle = "         |          ";
    const report::ReadResult named = read(withLine(
        1, "Кузнецов учащийся Пётр Ильич Иванович учащийся 10Б класса выполнил 28% работы."));
    ASSERT_TRUE(named.report) << named.fault;
    EXPECT_EQ(named.report->name, "Кузнецов учащийся Пётр Ильич Иванович");
    EXPECT_EQ(named.report->schoolClass, "10Б");

    const report::ReadResult row =
        read(withLine(6, "|         3" + middle + "2" + middle + "3         |"));
    ASSERT_TRUE(row.report) << row.fault;
    EXPECT_EQ(row.report->chosen[0], "3");
    EXPECT_EQ(row.report->correct[0], "2" + middle + "3");
}

TEST(ReportReader, TextsOfTheFixedWordsInsideFieldsAreTakenAtTheirLastPlace) {
    // The class holds " класса выполнил ", a Chosen text the row's middle separator.
    const std::string middle = "         |          ";
    const report::ReadResult result =
        read(withLine(6, "|         4" + middle + "x" + middle + "4         |"));
    ASSERT_TRUE(result.report) << result.fault;
    EXPECT_EQ(result.report->chosen[0], "4" + middle + "x");
    EXPECT_EQ(result.report->correct[0], "4");

    const report::ReadResult inClass =
        read(withLine(1, "А Б В учащийся 10 класса выполнил план класса выполнил 28% работы."));
    ASSERT_TRUE(inClass.report) << inClass.fault;
    EXPECT_EQ(inClass.report->name, "А Б В");
    EXPECT_EQ(inClass.report->schoolClass, "10 класса выполнил план");
}

// One malformed input: `name` names the test row, `bytes` builds the input when the case runs, so
// stored reports are read then, and `fault` is the exact text expected.
struct Fault {
    const char* name;
    std::function<std::string()> bytes;
    std::string fault;
};

class NotAReport : public testing::TestWithParam<Fault> {};

TEST_P(NotAReport, IsListedWithTheReason) {
    // No report may come back, and the fault must match the table's text byte for byte.
    const report::ReadResult result = read(GetParam().bytes());
    EXPECT_FALSE(result.report);
    EXPECT_EQ(result.fault, GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NotAReport,
    testing::Values(
        Fault{"Empty", [] { return std::string(); }, "файл пуст"},
        Fault{"Binary", [] { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); },
              "двоичный файл, а не текст"},
        Fault{"Utf8WithByteOrderMark",
              [] { return "\xEF\xBB\xBF" + platform::fromCp1251(twelveAnswered()); },
              "текст в кодировке UTF-8, а отчёт пишется в Windows-1251"},
        Fault{"Utf8", [] { return platform::fromCp1251(twelveAnswered()); },
              "строка 1: текст в кодировке UTF-8, а отчёт пишется в Windows-1251"},
        Fault{"LineFeedsOnly", [] { return replaced(twelveAnswered(), "\r\n", "\n"); },
              "строка 1: конец строки LF без CR, а в отчёте строки кончаются CR LF"},
        Fault{"OneLineEndedByALineFeedOnly",
              [] { return twelveAnswered().erase(firstLines(7).size() - 2, 1); },
              "строка 7: конец строки LF без CR, а в отчёте строки кончаются CR LF"},
        Fault{"CarriageReturnsOnly", [] { return replaced(twelveAnswered(), "\r\n", "\r"); },
              "строка 1: файл обрывается посреди строки"},
        Fault{"TruncatedAfterALine", [] { return firstLines(17); },
              "строка 18: файл обрывается, а в отчёте 31 строка"},
        Fault{"TruncatedInsideALine", [] { return firstLines(17) + "|         1"; },
              "строка 18: файл обрывается посреди строки"},
        Fault{"TextAfterTheEnd", [] { return twelveAnswered() + "\r\n"; },
              "строка 32: после конца отчёта есть ещё текст"},
        Fault{"ControlCharacter",
              [] { return withLine(7, "|         2\t         |          2         |"); },
              "строка 7: управляющий символ 0x09, которого в отчёте не бывает"},
        Fault{"CarriageReturnInsideALine", [] { return withLine(3, " Тест\r1"); },
              "строка 3: символ CR посреди строки"},
        Fault{"UndefinedByte", [] { return "\x98" + twelveAnswered(); },
              "строка 1: байт 0x98, которого нет в Windows-1251"},
        Fault{"NoNameEnd", [] { return withLine(1, "Иванов Пётр 10 класса выполнил 28% работы."); },
              "строка 1: нет слова «учащийся»"},
        Fault{"NoClassEnd", [] { return withLine(1, "Иванов учащийся 10 выполнил 28% работы."); },
              "строка 1: нет слов «класса выполнил» после «учащийся»"},
        Fault{"NoPercentageEnd",
              [] { return withLine(1, "Иванов учащийся 10 класса выполнил 28%"); },
              "строка 1: строка не кончается словами «% работы.»"},
        Fault{"PercentageNotANumber",
              [] { return withLine(1, "Иванов учащийся 10 класса выполнил много% работы."); },
              "строка 1: «много» перед «% работы.» — не процент от 0 до 100"},
        Fault{"PercentageAboveAHundred",
              [] { return withLine(1, "Иванов учащийся 10 класса выполнил 104% работы."); },
              "строка 1: «104» перед «% работы.» — не процент от 0 до 100"},
        Fault{"TestTheProgramLacks", [] { return withLine(3, " Тест 2"); },
              "строка 3: ожидалось « Тест 1» … « Тест 3»"},
        Fault{"TruncatedBeforeTheTest", [] { return firstLines(2); },
              "строка 3: файл обрывается до номера теста"},
        Fault{"RowWithoutItsBars", [] { return withLine(9, "1 4"); },
              "строка 9: ожидалась строка таблицы ответов вида "
              "«|         1         |          2         |»"},
        Fault{"RowWithoutItsMiddle",
              [] { return withLine(9, "|         1                    4         |"); },
              "строка 9: в строке таблицы нет средней черты между вариантами"},
        Fault{"ClosingRuleMissing", [] { return withLine(31, "-----"); },
              "строка 31: ожидалось «------------------------------------------»"}),
    RowName());

}  // namespace
