#include "platform/io_error.h"
#include "platform/posix/file_system.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "row_name.h"

namespace {

struct ErrnoMapping {
    const char* name;
    int errnoValue;
    int number;
};

class SystemErrorNumber : public testing::TestWithParam<ErrnoMapping> {};

TEST_P(SystemErrorNumber, MatchesTheFailure) {
    EXPECT_EQ(platform::systemErrorNumber(GetParam().errnoValue), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SystemErrorNumber,
    testing::Values(
        ErrnoMapping{"MissingFolder", ENOENT, 3}, ErrnoMapping{"PartOfPathNotAFolder", ENOTDIR, 3},
        ErrnoMapping{"PermissionDenied", EACCES, 5}, ErrnoMapping{"NotPermitted", EPERM, 5},
        ErrnoMapping{"ReadOnlyFileSystem", EROFS, 5}, ErrnoMapping{"NameIsAFolder", EISDIR, 5},
        ErrnoMapping{"ProcessOpenFileLimit", EMFILE, 4},
        ErrnoMapping{"SystemOpenFileLimit", ENFILE, 4}, ErrnoMapping{"DiskFull", ENOSPC, 112},
        ErrnoMapping{"QuotaExceeded", EDQUOT, 112}, ErrnoMapping{"NameTooLong", ENAMETOOLONG, 206},
        ErrnoMapping{"Busy", EBUSY, 32}, ErrnoMapping{"ProgramRunning", ETXTBSY, 32},
        ErrnoMapping{"Locked", EAGAIN, 32}, ErrnoMapping{"FileTooLarge", EFBIG, 223},
        ErrnoMapping{"DeviceError", EIO, 29}, ErrnoMapping{"TooManyLinks", ELOOP, 29},
        ErrnoMapping{"OtherDevice", EXDEV, 29}),
    RowName());

struct ErrorText {
    const char* name;
    int number;
    const char* text;
};

class IoErrorText : public testing::TestWithParam<ErrorText> {};

TEST_P(IoErrorText, IsTheTextWithoutFullStop) {
    EXPECT_EQ(platform::ioErrorText(GetParam().number), GetParam().text);
    const platform::IoError error(GetParam().number);
    EXPECT_EQ(error.number(), GetParam().number);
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
