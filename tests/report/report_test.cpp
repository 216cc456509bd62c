#include "report/report.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>

#include "report_tests.h"
#include "scratch_folder.h"
#include "tests/support/row_name.h"

namespace {

using testsupport::reportTest1;
using testsupport::reportTest3;

// The details window's fields as the report reads them: Chosen empty, Correct the key of the
// test, unless set.
class SheetFields : public exam::AnswerSheet {
  public:
    // The key is written first and the two maps after it, so a Correct entry replaces the key's
    // text; map keys are 1-based question numbers, the arrays 0-based.
    SheetFields(std::map<int, std::string> chosen, std::map<int, std::string> correct,
                const exam::Test& test = reportTest1()) {
        for (int k = 1; k <= test.questionCount(); ++k) {
            correct_[k - 1] = std::to_string(test.correctOption(k));
        }
        for (auto& [k, text] : chosen) {
            chosen_[k - 1] = text;
        }
        for (auto& [k, text] : correct) {
            correct_[k - 1] = text;
        }
    }
    // at() makes a question outside 1..25 throw std::out_of_range.
    std::string chosen(int question) const override { return chosen_.at(question - 1); }
    void setChosen(int question, const std::string& text) override {
        chosen_.at(question - 1) = text;
    }
    std::string correct(int question) const override { return correct_.at(question - 1); }

  private:
    std::array<std::string, 25> chosen_;
    std::array<std::string, 25> correct_;
};

// Every question answered with the key's option as text, e.g. option 4 as "4"; the AllByTheKey
// case pairs it with 25 right.
std::map<int, std::string> chosenByTheKey(const exam::Test& test = reportTest1()) {
    std::map<int, std::string> chosen;
    for (int k = 1; k <= test.questionCount(); ++k) {
        chosen[k] = std::to_string(test.correctOption(k));
    }
    return chosen;
}

std::string expectedReport(const std::string& name) {
    return readBytes(std::string(EXPECTED_REPORTS_DIR) + "/" + name + ".txt");
}

// `state` is the run's registration and count of right answers; `test` defaults to test 1, whose
// key SheetFields uses unless another test is given.
struct ReportCase {
    const char* name;
    exam::RunState state;
    std::map<int, std::string> chosen;
    std::map<int, std::string> correct;
    const char* expectedFile;
    const exam::Test* test = &reportTest1();
};

class Report : public testing::TestWithParam<ReportCase> {};

TEST_P(Report, IsTheExpectedBytes) {
    const auto& row = GetParam();
    const std::string expected = expectedReport(row.expectedFile);
    // A missing file reads as empty, so this stops the case before it compares against nothing.
    ASSERT_FALSE(expected.empty()) << row.expectedFile;
    EXPECT_EQ(
        report::buildReport(row.state, SheetFields(row.chosen, row.correct, *row.test), *row.test),
        expected);
}

// In the control-characters case, std::string("А\0Б", 5) keeps the NUL because the length is given
// (2 + 1 + 2 bytes), and "\x01" "3" is split so that the hex escape does not take in the "3".
INSTANTIATE_TEST_SUITE_P(
    WholeFile, Report,
    testing::Values(
        ReportCase{"NoRegistrationNoAnswer", {}, {}, {}, "no-registration"},
        ReportCase{"TwelveAnsweredSevenCorrect",
                   {"Иванов", "Пётр", "Сергеевич", "10 \"Б\"", 7},
                   {{1, "4"},
                    {2, "2"},
                    {3, "3"},
                    {4, "1"},
                    {5, "2"},
                    {6, "3"},
                    {7, "3"},
                    {8, "2"},
                    {9, "1"},
                    {10, "4"},
                    {11, "1"},
                    {12, "1"}},
                   {},
                   "twelve-answered-seven-correct"},
        ReportCase{"AllByTheKey",
                   {"Кузнецова", "Анна", "Игоревна", "11", 25},
                   chosenByTheKey(),
                   {},
                   "all-by-the-key"},
        ReportCase{"TrailingSpacesAndCyrillic",
                   {"Щукина  ", "Ёлка", "Юрьевна ", "8 «В» ", 3},
                   {{1, "4"}, {2, "2"}, {3, "3 "}, {4, " 3"}, {5, "2"}},
                   {},
                   "trailing-spaces-and-cyrillic"},
        // Typed into the details window: Cyrillic, signs in and out of the code page, a cleared
        // Correct field, line breaks (written as spaces so that the report keeps its 31 lines).
        ReportCase{"EditedFieldsAndLineBreaks",
                   {"Петров\nВодкин", "Zoë", "", "11\r\n", 5},
                   {{1, "1"},
                    {2, "два"},
                    {3, "✓"},
                    {4, "€"},
                    {5, "😀"},
                    {6, "中文"},
                    {7, "3 "},
                    {9, "1\r\n2"},
                    {10, "4"}},
                   {{1, "4"}, {7, ""}, {8, "№1"}, {10, "ответ: 4"}},
                   "edited-fields"},
        // Pasted: a tab, escape sequences, a NUL, DEL, a form feed and a vertical tab.
        ReportCase{"ControlCharactersWrittenAsSpaces",
                   {"Сидоров\tИван", "\x1b[31mРед\x1b[0m", std::string("А\0Б", 5), "9\x7F", 1},
                   {{1, "\f4"}, {2, "\v"}},
                   {{3,
                     "\x01"
                     "3"}},
                   "control-characters"},
        // Another test: its number on line 3, its own key in the Correct column.
        ReportCase{"TestThreeWithItsKey",
                   {"Орлова", "Вера", "Павловна", "9 А", 2},
                   {{1, "1"}, {2, "3"}, {3, "1"}},
                   {},
                   "test-3",
                   &reportTest3()}),
    RowName());

TEST(Report, PercentIsAtLeastOneDigitWithoutDecimals) {
    const SheetFields sheet({}, {});
    for (int count = 0; count <= 25; ++count) {
        char percent[16];
        // "%1.0Lf" rounds to a whole number with at least one digit, e.g. 7 of 25 gives "28" and 0
        // gives "0".
        std::snprintf(percent, sizeof percent, "%1.0Lf", exam::Percentage(count, 25));
        // " класса выполнил " P "% работы." in Windows-1251.
        const std::string ending = " \xEA\xEB\xE0\xF1\xF1\xE0 \xE2\xFB\xEF\xEE\xEB\xED\xE8\xEB " +
                                   std::string(percent) + "% \xF0\xE0\xE1\xEE\xF2\xFB.\r\n";
        const std::string built =
            report::buildReport({"", "", "", "", count}, sheet, reportTest1());
        // The line is kept up to and including its LF, so the expected ending must close with
        // "\r\n".
        const std::string firstLine = built.substr(0, built.find('\n') + 1);
        EXPECT_TRUE(firstLine.ends_with(ending)) << count << " correct: " << firstLine;
    }
}

TEST(Report, WrittenFileHoldsTheReportUnderTheChosenName) {
    ScratchFolder folder;
    const exam::RunState state{"Иванов", "Пётр", "Сергеевич", "10 \"Б\"", 7};
    const SheetFields sheet({{1, "4"}}, {});
    // No extension is added to a name typed without one.
    const std::string path = folder / "Иванов Пётр 10Б";

    // Writing twice checks that a second write replaces the file rather than adding another one or
    // a suffixed name.
    report::writeReport(path, state, sheet, reportTest1());
    const std::string first = readBytes(path);
    report::writeReport(path, state, sheet, reportTest1());

    EXPECT_EQ(first, report::buildReport(state, sheet, reportTest1()));
    EXPECT_EQ(readBytes(path), first);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"Иванов Пётр 10Б"});
}

}  // namespace
