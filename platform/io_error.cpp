/*
 * Maps input/output error numbers to texts through a fixed table, with a numbered text for any
 * number not in it, and builds IoError with that text as its message.
 */
#include "platform/io_error.h"

#include <string_view>

namespace platform {
namespace {

struct TextRow {
    int number;
    std::string_view text;
};

constexpr TextRow TextTable[] = {
    {error_number::FileNotFound, "File not found"},
    {error_number::InvalidFileName, "Invalid filename"},
    {error_number::TooManyOpenFiles, "Too many open files"},
    {error_number::AccessDenied, "File access denied"},
    // The run-time library's own numbers, not the system's.
    {100, "Read beyond end of file"},
    {101, "Disk full"},
    {106, "Invalid numeric input"},
};

}  // namespace

// The text is looked up once, when the error is made, and becomes what().
IoError::IoError(int number) : std::runtime_error(ioErrorText(number)), number_(number) {}

std::string ioErrorText(int number) {
    // A linear scan: the first row with the number gives the text.
    for (const auto& row : TextTable) {
        if (row.number == number) {
            return std::string(row.text);
        }
    }
    return "I/O error " + std::to_string(number);
}

}  // namespace platform
