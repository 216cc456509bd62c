#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "testing/test.h"

namespace report {

/// A report read back from its file: the test it is of, the texts of the student's line and of
/// the rows in UTF-8, as they were written (so as the details window's fields held them, edited
/// or not).
struct ReadReport {
    exam::Test test;  ///< The test line 3 names.
    std::string name;  ///< Line 1 before the last " учащийся ": surname, first name, patronymic.
    std::string schoolClass;  ///< Line 1 from there to the last " класса выполнил ".
    int percentage = 0;       ///< The whole number before "% работы.", 0 to 100.
    std::vector<std::string> chosen;  ///< Row k's Chosen text at k - 1, a row for each question.
    std::vector<std::string> correct;
};

/// A file read as a report: the report, or why the file is not one, worded for the teacher
/// ("строка 7: …", or a reason for the whole file such as "файл пуст").
struct ReadResult {
    std::optional<ReadReport> report;
    std::string fault;
};

/// Reads bytes in the report's exact form, a report of one of `tests`: in Windows-1251, each line
/// ending CR LF, with the fixed texts in their places, line 3 naming the test and a row for each
/// of its questions (31 lines for 25). Any byte string is taken; anything else is a fault. Every
/// report the program writes is read, and its fields as written wherever the fixed texts inside
/// them leave one reading: line 1 is read from its end, so that a name may hold the fixed words;
/// a row ending in the test's key option has that for its Correct text, any other row's Chosen
/// text ends at its first middle separator.
ReadResult readReport(std::string_view bytes, std::span<const exam::Test> tests);

/// The number of rows whose Chosen text is the key's option ("1".."4"); any other text, an
/// empty one included, is wrong.
int correctAnswers(const ReadReport& report);

/// The questions whose Correct text is not the key's option: edited after the test.
std::vector<int> editedCorrectTexts(const ReadReport& report);

/// Whether line 1's percentage is the one the rows give: a report whose Chosen texts were edited
/// in the details window after the test disagrees.
bool percentageAgreesWithRows(const ReadReport& report);

}  // namespace report
