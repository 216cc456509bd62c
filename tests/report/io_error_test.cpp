/*
 * Checks the table that turns I/O error numbers into texts. ioErrorText and an IoError built from
 * the same number must give the same text, and the error must keep its number. Numbers with words
 * of their own get those words; the others fall back to "I/O error" followed by the number.
 */
#include "platform/io_error.h"

#include <gtest/gtest.h>

#include "tests/support/row_name.h"

namespace {

struct ErrorText {
    const char* name;
    // Passed both to ioErrorText and to the IoError constructor.
    int number;
    const char* text;
};

class IoErrorText : public testing::TestWithParam<ErrorText> {};

TEST_P(IoErrorText, IsTheTextWithoutFullStop) {
    EXPECT_EQ(platform::ioErrorText(GetParam().number), GetParam().text);
    const platform::IoError error(GetParam().number);
    EXPECT_EQ(error.number(), GetParam().number);
    // what() must equal the text exactly, with no full stop added.
    EXPECT_STREQ(error.what(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, IoErrorText,
                         testing::Values(ErrorText{"FileNotFound", 2, "File not found"},
                                         ErrorText{"InvalidFilename", 3, "Invalid filename"},
                                         ErrorText{"TooManyOpenFiles", 4, "Too many open files"},
                                         ErrorText{"FileAccessDenied", 5, "File access denied"},
                                         ErrorText{"ReadBeyondEnd", 100, "Read beyond end of file"},
                                         ErrorText{"DiskFull", 101, "Disk full"},
                                         ErrorText{"InvalidNumericInput", 106,
                                                   "Invalid numeric input"},
                                         ErrorText{"DeviceError", 29, "I/O error 29"},
                                         ErrorText{"FileLocked", 32, "I/O error 32"},
                                         ErrorText{"FullDisk", 112, "I/O error 112"},
                                         ErrorText{"NameTooLong", 206, "I/O error 206"},
                                         ErrorText{"FileTooLarge", 223, "I/O error 223"}),
                         RowName());

}  // namespace
