#pragma once

// The report's fixed texts, in UTF-8: the writer puts them in and the reader looks for them.

#include <string_view>

namespace report::format {

inline constexpr std::string_view LineEnd = "\r\n";
inline constexpr std::string_view Rule = "------------------------------------------";

/// Line 2.
inline constexpr std::string_view Heading = " Подробные результаты тестирования:";
/// Line 3: TestLine and the test's number (" Тест 2").
inline constexpr std::string_view TestLine = " Тест ";
/// Lines 4 and 5, before the rows.
inline constexpr std::string_view TableHead[] = {
    Rule,
    "| Выбранный вариант | Правильный вариант |",
};

/// Line 1: the name, NameEnd, the class, ClassEnd, the percentage, PercentageEnd.
inline constexpr std::string_view NameEnd = " учащийся ";
inline constexpr std::string_view ClassEnd = " класса выполнил ";
inline constexpr std::string_view PercentageEnd = "% работы.";

/// A row: RowStart, the Chosen text, RowMiddle, the Correct text, RowEnd.
inline constexpr std::string_view RowStart = "|         ";
inline constexpr std::string_view RowMiddle = "         |          ";
inline constexpr std::string_view RowEnd = "         |";

/// The line of the first question's row; a row for each question follows, then the closing rule.
inline constexpr int FirstRowLine = 6;

/// The lines of a report of a test of `questions` questions: 31 for 25.
constexpr int lineCount(int questions) {
    return FirstRowLine + questions;
}

}  // namespace report::format
