/*
 * Turns platform error numbers and lists of numbers into short text for messages. ioProblem looks
 * a number up in a fixed table, where the first match wins; numberList shortens runs of
 * consecutive numbers.
 */
#include "results/messages.h"

#include <string_view>

#include "platform/io_error.h"

namespace results {
namespace {

struct Problem {
    int number;
    std::string_view text;
};

constexpr Problem Problems[] = {
    {platform::error_number::FileNotFound, "файл не найден"},
    {platform::error_number::InvalidFileName, "нет такой папки или файла"},
    {platform::error_number::TooManyOpenFiles, "открыто слишком много файлов"},
    {platform::error_number::AccessDenied, "нет доступа"},
    {platform::error_number::SharingViolation, "файл занят другой программой"},
    {platform::error_number::DiskFull, "на диске нет места"},
    {platform::error_number::NameTooLong, "слишком длинное имя"},
    {platform::error_number::NotAFolder, "это не папка"},
};

// A run of three or more numbers in a row is written as its ends.
constexpr std::size_t ShortestRange = 3;

}  // namespace

std::string ioProblem(int number) {
    for (const Problem& problem : Problems) {
        if (problem.number == number) {
            return std::string(problem.text);
        }
    }
    // A number missing from the table is still shown with its value, so no error goes unreported.
    return "ошибка ввода-вывода " + std::to_string(number);
}

std::string numberList(const std::vector<int>& numbers) {
    std::string list;
    // Each pass finds the run from i that rises by one. For example {1,2,3,5,6} gives "1–3, 5, 6":
    // the pair 5,6 is too short and is written number by number. An empty list gives an empty
    // string.
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t end = i + 1;
        while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1) {
            ++end;
        }
        list += list.empty() ? "" : ", ";
        if (end - i >= ShortestRange) {
            list += std::to_string(numbers[i]) + "–" + std::to_string(numbers[end - 1]);
            i = end;
        } else {
            list += std::to_string(numbers[i]);
            ++i;
        }
    }
    return list;
}

}  // namespace results
