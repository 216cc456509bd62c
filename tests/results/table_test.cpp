/*
 * Builds results::classTable text from hand-made reports and splits it into rows at CRLF after the
 * header. The checks cover the byte order mark and header, how fields are quoted and escaped so a
 * spreadsheet reads them back, and the apostrophe put before texts that would start a formula.
 * Chosen texts appear as written, with a note when a report's stated percentage or key differs.
 * Rows are grouped by test, ordered by result and numbered from 1 in each test, and each row
 * carries its own test's key.
 */
#include "results/class_table.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/results/student_reports.h"
#include "tests/support/row_name.h"

namespace {

// A report of the key's answers with its texts as given.
results::StudentReport keyReport(std::string file, std::string name, std::string schoolClass) {
    // Chosen texts equal to the key and a stated 100 % that matches 25 right, so no edit is noted
    // and the row ends with an empty last field.
    results::StudentReport student = testsupport::blankReport(std::move(file), std::move(name));
    student.correct = 25;
    student.report.schoolClass = std::move(schoolClass);
    student.report.percentage = 100;
    student.report.chosen = student.report.correct;
    return student;
}

// The rows that follow the header line.
std::vector<std::string> rowsOf(const results::ClassFolder& folder) {
    const std::string table = results::classTable(folder);
    std::vector<std::string> rows;
    // The header is the first line; each row after it is taken up to its CRLF.
    for (std::size_t start = table.find("\r\n") + 2; start < table.size();) {
        const std::size_t end = table.find("\r\n", start);
        rows.push_back(table.substr(start, end - start));
        start = end + 2;
    }
    return rows;
}

std::string rowOf(const results::StudentReport& student) {
    return rowsOf({{student}, {}}).at(0);
}

// The chosen texts of test 1's key, questions 1 to 25.
const std::string KeyOptions = "4;2;3;3;2;3;3;1;2;4;2;4;1;2;3;1;1;2;2;4;2;3;3;1;1";

// A UTF-8 byte order mark, then the header with one column for each of the 25 questions and the
// edit note last, ended by CRLF.
TEST(ClassTable, StartsWithAByteOrderMarkAndItsHeader) {
    const std::string table = results::classTable({});
    EXPECT_TRUE(
        table.starts_with("\xEF\xBB\xBF"
                          "№;Файл;Ученик;Класс;Тест;Процент;Верных ответов;Вопрос 1;Вопрос 2;"));
    EXPECT_TRUE(table.ends_with(";Вопрос 25;Отчёт изменён\r\n"));
}

struct FieldCase {
    const char* name;
    std::string file;
    std::string student;
    std::string schoolClass;
    std::string row;
};

class TableFields : public testing::TestWithParam<FieldCase> {};

TEST_P(TableFields, AreWrittenAsASpreadsheetReadsThemBack) {
    const FieldCase& row = GetParam();
    EXPECT_EQ(rowOf(keyReport(row.file, row.student, row.schoolClass)), row.row);
}

// ";", "," and tab in a field are quoted, quotes are doubled, and CR or LF are quoted. Spaces
// around a pupil's name are dropped, while a file name keeps its spaces and is quoted. A name or
// class starting with "=", "-", "+" or "@" gets a leading apostrophe, but a file name is kept as
// it is.
INSTANTIATE_TEST_SUITE_P(
    Table, TableFields,
    testing::Values(
        FieldCase{"Plain", "Иванов.doc", "Иванов Пётр", "10Б",
                  "1;Иванов.doc;Иванов Пётр;10Б;1;100;25;" + KeyOptions + ";"},
        FieldCase{"SpacesAroundTheNameDropped", "a", "  Ёлкина Анна ", "10Б",
                  "1;a;Ёлкина Анна;10Б;1;100;25;" + KeyOptions + ";"},
        FieldCase{"AnySeparatorQuoted", "a;b.doc", "Кузнецов, Иван", "10\tБ",
                  "1;\"a;b.doc\";\"Кузнецов, Иван\";\"10\tБ\";1;100;25;" + KeyOptions + ";"},
        FieldCase{"QuotesDoubledAndLineBreaksQuoted", "a\rb\nc", "Д\"Артаньян", "10 \"Б\"",
                  "1;\"a\rb\nc\";\"Д\"\"Артаньян\";\"10 \"\"Б\"\"\";1;100;25;" + KeyOptions + ";"},
        FieldCase{"SpacesAtTheFilesEndsQuoted", " a.doc ", "Иванов", "10Б",
                  "1;\" a.doc \";Иванов;10Б;1;100;25;" + KeyOptions + ";"},
        FieldCase{"FormulasKeptAsTexts", "a", "=СУММ(1;2)", "-1",
                  "1;a;\"'=СУММ(1;2)\";'-1;1;100;25;" + KeyOptions + ";"},
        FieldCase{"AtAndPlusKeptAsTexts", "b", "@Иванов", "+7",
                  "1;b;'@Иванов;'+7;1;100;25;" + KeyOptions + ";"},
        FieldCase{"TheFilesNameAsItIs", "=HYPERLINK(\"x\").doc", "Иванов", "10Б",
                  "1;\"=HYPERLINK(\"\"x\"\").doc\";Иванов;10Б;1;100;25;" + KeyOptions + ";"}),
    RowName());

TEST(ClassTable, ChosenTextsAsWrittenAndTheEditNote) {
    results::StudentReport student = keyReport("a", "Петров", "10Б");
    student.report.chosen[0] = "";
    student.report.chosen[1] = "два";
    student.report.chosen[2] = "=1+2";
    student.correct = 22;
    student.report.correct[4] = "1";
    // Three chosen texts differ from the key, and the stated 100 % is set against 22 × 4 = 88 %.
    // Dropping the first six characters of KeyOptions removes "4;2;3;". The note is quoted because
    // it holds ";", and it names question 5, whose key text was changed to "1".
    EXPECT_EQ(rowOf(student),
              "1;a;Петров;10Б;1;100;22;;два;'=1+2;" + KeyOptions.substr(6) +
                  ";\"в первой строке 100\u00A0%, а по ответам в таблице 88\u00A0%; "
                  "изменён правильный вариант в вопросе 5\"");
}

// The test 4 report, given first, comes after the test 1 rows and is numbered from 1 again. Test 1
// rows follow the stated percentages 100, 72 and 40, and the test 4 report has an empty class
// field.
TEST(ClassTable, RowsTestByTestAndByResultWithThePlaceFirst) {
    results::StudentReport other = testsupport::blankReport("d", "Абрамов", 4);
    other.report.percentage = 100;
    results::StudentReport first = keyReport("a", "Антонов", "10Б");
    results::StudentReport second = keyReport("b", "Борисов", "10Б");
    results::StudentReport third = keyReport("c", "Васильев", "10Б");
    first.report.percentage = 40;
    third.report.percentage = 72;
    const std::vector<std::string> rows = rowsOf({{other, first, second, third}, {}});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].starts_with("1;b;Борисов;10Б;1;100;")) << rows[0];
    EXPECT_TRUE(rows[1].starts_with("2;c;Васильев;10Б;1;72;")) << rows[1];
    EXPECT_TRUE(rows[2].starts_with("3;a;Антонов;10Б;1;40;")) << rows[2];
    EXPECT_TRUE(rows[3].starts_with("1;d;Абрамов;;4;100;")) << rows[3];
}

// Only question 1 is answered, with test 4's own key text, and 4 % matches 1 right, so the
// remaining answers and the edit note stay empty.
TEST(ClassTable, EachRowNamesItsTestAndTakesItsKey) {
    results::StudentReport student = testsupport::blankReport("b.doc", "Сидоров", 4);
    student.report.chosen[0] = student.report.correct[0];
    student.correct = 1;
    student.report.percentage = 4;
    const std::string row = rowOf(student);
    EXPECT_TRUE(row.starts_with("1;b.doc;Сидоров;;4;4;1;" + student.report.chosen[0] + ";;"))
        << row;
    EXPECT_TRUE(row.ends_with(";;")) << "no edit noted: " << row;
}

}  // namespace
