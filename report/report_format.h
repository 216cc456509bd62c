#pragma once

// The report's fixed texts, in UTF-8: the writer puts them in and the reader looks for them.

#include <string_view>

namespace report::format {

inline constexpr std::string_view LineEnd = "\r\n";
inline constexpr std::string_view Rule = "------------------------------------------";

/// Lines 2 to 5, between the student's line and the rows.
inline constexpr std::string_view Header[] = {
    " Подробные результаты тестирования:",
    " Тест 1",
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

/// The student's line, the header, 25 rows and the closing rule.
inline constexpr int LineCount = 31;
inline constexpr int FirstRowLine = 6;

}  // namespace report::format
