/*
 * A table test of platform::systemErrorNumber: each row gives a POSIX errno value and the number
 * the function must return for it. Several errno values share one number, e.g. ENOENT and ENOTDIR
 * both give 3, and EMFILE and ENFILE both give 4, so the rows pin down how the failures are
 * grouped as well as each value.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/posix/file_system.h"
#include "tests/support/row_name.h"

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

}  // namespace
