#include <cerrno>

#include "platform/io_error.h"
#include "platform/posix/file_system.h"

namespace platform {
namespace {

struct ErrnoRow {
    int errnoValue;
    int number;
};

constexpr ErrnoRow ErrnoTable[] = {
    {ENOENT, error_number::InvalidFileName},    // a folder of the path is missing
    {ENOTDIR, error_number::InvalidFileName},   // a part of the path is not a folder
    {EACCES, error_number::AccessDenied},       // no permission
    {EPERM, error_number::AccessDenied},        // not permitted, e.g. an immutable file
    {EROFS, error_number::AccessDenied},        // read-only file system
    {EISDIR, error_number::AccessDenied},       // the name is a folder
    {EMFILE, error_number::TooManyOpenFiles},   // the process's limit
    {ENFILE, error_number::TooManyOpenFiles},   // the system's limit
    {ENOSPC, error_number::DiskFull},           // no space left on the device
    {EDQUOT, error_number::DiskFull},           // the user's quota is used up
    {ENAMETOOLONG, error_number::NameTooLong},  // a name or the path too long
    {EBUSY, error_number::SharingViolation},    // in use, e.g. a mount point
    {ETXTBSY, error_number::SharingViolation},  // a program being run
    {EAGAIN, error_number::SharingViolation},   // locked
    {EFBIG, error_number::FileTooLarge},        // past the file size limit
};

}  // namespace

int systemErrorNumber(int errnoValue) {
    for (const auto& row : ErrnoTable) {
        if (row.errnoValue == errnoValue) {
            return row.number;
        }
    }
    return error_number::DeviceError;
}

}  // namespace platform
