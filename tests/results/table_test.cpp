#include "results/class_table.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/results/student_reports.h"
#include "tests/support/row_name.h"

namespace {

// A report of the key's answers with its texts as given.
results::StudentReport keyReport(std::string file, std::string name, std::string schoolClass) {
    results::StudentReport student = testsupport::blankReport(std::move(file), std::move(name));
    student.correct = 25;
    student.report.schoolClass = std::move(schoolClass);
    student.report.percentage = 100;
    student.report.chosen = student.report.correct;
    return student;
}

// The row of one report: what follows the header line.
std::string rowOf(const results::StudentReport& student) {
    const std::string table = results::classTable({{student}, {}});
    const std::size_t start = table.find("\r\n") + 2;
    return table.substr(start, table.find("\r\n", start) - start);
}

const std::string KeyOptions = "4;2;3;3;2;3;3;1;2;4;2;4;1;2;3;1;1;2;2;4;2;3;3;1;1";

TEST(ClassTable, StartsWithAByteOrderMarkAndItsHeader) {
    const std::string table = results::classTable({});
    EXPECT_EQ(table.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_TRUE(
        table.starts_with("\xEF\xBB\xBF"
                          "Файл;Ученик;Класс;Тест;Процент;Верных ответов;Вопрос 1;Вопрос 2;"));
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

INSTANTIATE_TEST_SUITE_P(
    Table, TableFields,
    testing::Values(FieldCase{"Plain", "Иванов.doc", "Иванов Пётр", "10Б",
                              "Иванов.doc;Иванов Пётр;10Б;1;100;25;" + KeyOptions + ";"},
                    FieldCase{"SpacesAroundTheNameDropped", "a", "  Ёлкина Анна ", "10Б",
                              "a;Ёлкина Анна;10Б;1;100;25;" + KeyOptions + ";"},
                    FieldCase{"QuotesAndSeparatorsQuoted", "a;b.doc", "Иванов \"Пётр\"", "10 \"Б\"",
                              "\"a;b.doc\";\"Иванов \"\"Пётр\"\"\";\"10 \"\"Б\"\"\";1;100;25;" +
                                  KeyOptions + ";"},
                    FieldCase{"FormulasKeptAsTexts", "=HYPERLINK(\"x\").doc", "+7 Иванов", "-1",
                              "\"'=HYPERLINK(\"\"x\"\").doc\";'+7 Иванов;'-1;1;100;25;" +
                                  KeyOptions + ";"},
                    FieldCase{"AtSignKeptAsText", "@a", "Иванов", "10Б",
                              "'@a;Иванов;10Б;1;100;25;" + KeyOptions + ";"}),
    RowName());

TEST(ClassTable, ChosenTextsAsWrittenAndTheEditNote) {
    results::StudentReport student = keyReport("a", "Петров", "10Б");
    student.report.chosen[0] = "";
    student.report.chosen[1] = "два";
    student.report.chosen[2] = "=1+2";
    student.correct = 22;
    student.report.correct[4] = "1";
    EXPECT_EQ(rowOf(student),
              "a;Петров;10Б;1;100;22;;два;'=1+2;" + KeyOptions.substr(6) +
                  ";\"в первой строке 100\u00A0%, а по ответам в таблице 88\u00A0%; "
                  "изменён правильный вариант в вопросе 5\"");
}

TEST(ClassTable, EachRowNamesItsTestAndTakesItsKey) {
    results::StudentReport student = testsupport::blankReport("b.doc", "Сидоров", 4);
    student.report.chosen[0] = student.report.correct[0];
    student.correct = 1;
    student.report.percentage = 4;
    const std::string row = rowOf(student);
    EXPECT_TRUE(row.starts_with("b.doc;Сидоров;;4;4;1;" + student.report.chosen[0] + ";;")) << row;
    EXPECT_TRUE(row.ends_with(";;")) << "no edit noted: " << row;
}

}  // namespace
