/*
 * Drives platform::replaceFile into failure and checks that each failure comes out as an IoError
 * with the expected number and text while the folder's contents, the named path's type and the
 * count of open descriptors stay as they were. Some failures are provoked for real: bad names,
 * links, special files, permission bits, the open-file limit, and small tmpfs mounts that are full
 * or read-only; rows needing mounts or permission bits that root respects are skipped where that
 * can't be arranged. Others come from FailingStep, a FileSystem that makes one chosen call fail
 * with a chosen errno, so each errno's mapping is pinned without a broken disk.
 * InterruptedShortWrites shows that EINTR and short writes are retried, and OtherUsersFolder, run
 * as root, writes as an unprivileged user.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_output.h"
#include "platform/io_error.h"
#include "platform/posix/file_system.h"
#include "restrictions.h"
#include "scratch_folder.h"
#include "tests/support/row_name.h"

namespace {

namespace fs = std::filesystem;

// Put in place by the setups so that there is an old report whose contents each failure must leave
// untouched.
constexpr std::string_view OldReport = "the report written before\r\n";
// About the size of a real report: more than a full disk has room for.
const std::string NewReport(1500, 'n');

// Returns the IoError replaceFile threw, or nullopt when it wrote; any other exception passes
// through to the test.
std::optional<platform::IoError> failureOf(const std::string& path,
                                           platform::FileSystem& fileSystem) {
    try {
        platform::replaceFile(path, NewReport, fileSystem);
    } catch (const platform::IoError& error) {
        return error;
    }
    return std::nullopt;
}

// The same, through the real POSIX file system.
std::optional<platform::IoError> failureOf(const std::string& path) {
    platform::FileSystem posix;
    return failureOf(path, posix);
}

// Counts the entries of /proc/self/fd, so it needs Linux; the iterator's own descriptor is in both
// counts compared, so only a descriptor left open by replaceFile makes them differ.
std::size_t openDescriptors() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

// symlink_status doesn't follow links, so a link still reads as a link; with the error_code
// overload a missing path gives not_found instead of throwing.
fs::file_type typeOf(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type();
}

// Fills the rest of a small file system.
void fillUp(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    // Writes until write returns 0 or -1; the last block may go in only partly, so the loop ends
    // once no byte fits, and errno must then be ENOSPC.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    EXPECT_EQ(errno, ENOSPC);
    ::close(fd);
}

// What must hold during the write for the failure to happen.
enum class Restriction { None, Mounts, PermissionBits, OpenFileLimit };

// One provoked failure: restriction is what the test sets up around the write, number and text are
// what the IoError must carry.
struct RealFailure {
    const char* name;
    Restriction restriction;
    std::string (*prepare)(ScratchFolder& folder);  ///< Sets the scene; returns the name to write.
    int number;
    const char* text;
};

std::string existingReport(ScratchFolder& folder) {
    writeBytes(folder / "report.doc", OldReport);
    return folder / "report.doc";
}

// Mode 0555 takes write permission off the folder, so no entry can be made or renamed there; the
// old report, if wanted, goes in first while the folder is still writable.
std::string reportInReadOnlyFolder(ScratchFolder& folder, bool exists) {
    fs::create_directory(folder / "locked");
    if (exists) {
        writeBytes(folder / "locked/report.doc", OldReport);
    }
    ::chmod((folder / "locked").c_str(), 0555);
    return folder / "locked/report.doc";
}

// A 64k tmpfs, filled before it is remounted read-only, since afterwards the setup could not write
// to it either.
std::string reportOnReadOnlyDisk(ScratchFolder& folder, bool exists) {
    const std::string disk = folder.mountTmpfs("disk", "size=64k");
    if (exists) {
        writeBytes(disk + "/report.doc", OldReport);
    }
    ScratchFolder::remountReadOnly(disk);
    return disk + "/report.doc";
}

class RealFailures : public testing::TestWithParam<RealFailure> {};

TEST_P(RealFailures, AreReportedAndChangeNothing) {
    const auto& row = GetParam();
    if (row.restriction == Restriction::Mounts) {
        // Mount rows need their own mount namespace; where none can be entered the row is skipped,
        // not failed.
        const std::string problem = enterPrivateMountNamespace();
        if (!problem.empty()) {
            GTEST_SKIP() << "cannot provoke this failure for real here: " << problem;
        }
    }
    ScratchFolder folder;
    const std::string path = row.prepare(folder);
    // Taken after prepare, so only what replaceFile does is compared.
    const auto before = snapshot(folder.path());
    const auto typeBefore = typeOf(path);
    const auto descriptorsBefore = openDescriptors();

    std::optional<platform::IoError> error;
    if (row.restriction == Restriction::PermissionBits) {
        // Declared inside this branch, so the object exists exactly around this one call.
        const PermissionBitsEnforced enforced;
        if (!enforced.problem().empty()) {
            GTEST_SKIP() << "cannot make root respect permission bits: " << enforced.problem();
        }
        error = failureOf(path);
    } else if (row.restriction == Restriction::OpenFileLimit) {
        const OpenFileLimitReached limit;
        error = failureOf(path);
    } else {
        error = failureOf(path);
    }

    // ASSERT, so the checks below never read an empty optional.
    ASSERT_TRUE(error.has_value()) << "the write succeeded";
    EXPECT_EQ(error->number(), row.number);
    EXPECT_STREQ(error->what(), row.text);
    EXPECT_EQ(snapshot(folder.path()), before);
    EXPECT_EQ(typeOf(path), typeBefore);
    EXPECT_EQ(openDescriptors(), descriptorsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Provoked, RealFailures,
    testing::Values(
        RealFailure{"EmptyName", Restriction::None, [](ScratchFolder&) { return std::string(); }, 3,
                    "Invalid filename"},
        RealFailure{"NameWithALineBreak", Restriction::None,
                    [](ScratchFolder& f) { return f / "report\n.doc"; }, 3, "Invalid filename"},
        RealFailure{"NameWithATab", Restriction::None,
                    [](ScratchFolder& f) { return f / "report\t.doc"; }, 3, "Invalid filename"},
        RealFailure{"MissingFolder", Restriction::None,
                    [](ScratchFolder& f) { return f / "absent/report.doc"; }, 3,
                    "Invalid filename"},
        RealFailure{"PathThroughAFile", Restriction::None,
                    [](ScratchFolder& f) { return existingReport(f) + "/report.doc"; }, 3,
                    "Invalid filename"},
        RealFailure{"DanglingLinkIntoMissingFolder", Restriction::None,
                    [](ScratchFolder& f) {
                        // The link exists but its target's folder doesn't, so this must fail like
                        // MissingFolder and leave the link in place.
                        fs::create_symlink("absent/target.doc", f / "report.doc");
                        return f / "report.doc";
                    },
                    3, "Invalid filename"},
        RealFailure{"NameIsAFolder", Restriction::None,
                    [](ScratchFolder& f) {
                        // A folder at the report's name must be refused as access denied, not as a
                        // bad name.
                        fs::create_directory(f / "report.doc");
                        return f / "report.doc";
                    },
                    5, "File access denied"},
        RealFailure{"NameIsALinkToAFolder", Restriction::None,
                    [](ScratchFolder& f) {
                        fs::create_directory(f / "sub");
                        // Following the link ends at a folder, so the row expects the same error
                        // as NameIsAFolder.
                        fs::create_symlink("sub", f / "report.doc");
                        return f / "report.doc";
                    },
                    5, "File access denied"},
        RealFailure{"NameIsAPipe", Restriction::None,
                    [](ScratchFolder& f) {
                        ::mkfifo((f / "report.doc").c_str(), 0644);
                        return f / "report.doc";
                    },
                    5, "File access denied"},
        RealFailure{"NameIsADevice", Restriction::None,
                    [](ScratchFolder&) { return std::string("/dev/null"); }, 5,
                    "File access denied"},
        RealFailure{"NameTooLong", Restriction::None,
                    [](ScratchFolder& f) { return f / std::string(300, 'a'); }, 206,
                    "I/O error 206"},
        RealFailure{"LinksInALoop", Restriction::None,
                    [](ScratchFolder& f) {
                        // Two links naming each other, so resolving a.doc never reaches a file.
                        fs::create_symlink("b.doc", f / "a.doc");
                        fs::create_symlink("a.doc", f / "b.doc");
                        return f / "a.doc";
                    },
                    29, "I/O error 29"},
        RealFailure{"TooManyOpenFiles", Restriction::OpenFileLimit, existingReport, 4,
                    "Too many open files"},
        RealFailure{"ReadOnlyFile", Restriction::PermissionBits,
                    [](ScratchFolder& f) {
                        // Mode 0444 is honoured only under PermissionBits, since root writes past
                        // permission bits otherwise.
                        const std::string path = existingReport(f);
                        ::chmod(path.c_str(), 0444);
                        return path;
                    },
                    5, "File access denied"},
        RealFailure{"NewFileInReadOnlyFolder", Restriction::PermissionBits,
                    [](ScratchFolder& f) { return reportInReadOnlyFolder(f, false); }, 5,
                    "File access denied"},
        RealFailure{"DiskFull", Restriction::Mounts,
                    [](ScratchFolder& f) {
                        // 8k tmpfs: the old report goes in before the filler, and fillUp then
                        // leaves no room for the 1500-byte new report.
                        const std::string disk = f.mountTmpfs("disk", "size=8k");
                        writeBytes(disk + "/report.doc", OldReport);
                        fillUp(disk + "/filler");
                        return disk + "/report.doc";
                    },
                    112, "I/O error 112"},
        RealFailure{"ExistingFileOnReadOnlyFileSystem", Restriction::Mounts,
                    [](ScratchFolder& f) { return reportOnReadOnlyDisk(f, true); }, 5,
                    "File access denied"},
        RealFailure{"NewFileOnReadOnlyFileSystem", Restriction::Mounts,
                    [](ScratchFolder& f) { return reportOnReadOnlyDisk(f, false); }, 5,
                    "File access denied"}),
    RowName());

// The writer's calls, one of which fails with a chosen errno without doing its work.
enum class Step {
    Lstat,
    Readlink,
    CheckWritable,
    CreateUnnamed,
    LinkUnnamed,
    CreateNew,
    Fchmod,
    Write,
    Fsync,
    Close,
    Rename,
    OpenFolder,
};

// Passes every call through to the real FileSystem except the chosen step, which returns -1 with
// errno set and does none of its work, each time it is called.
class FailingStep : public platform::FileSystem {
  public:
    FailingStep(Step step, int error) : step_(step), error_(error) {}

    int lstat(const std::string& path, struct stat& info) override {
        return fails(Step::Lstat) ? -1 : FileSystem::lstat(path, info);
    }
    int readlink(const std::string& path, std::string& target) override {
        return fails(Step::Readlink) ? -1 : FileSystem::readlink(path, target);
    }
    int checkWritable(const std::string& path) override {
        return fails(Step::CheckWritable) ? -1 : FileSystem::checkWritable(path);
    }
    int createUnnamed(const std::string& folder, mode_t mode) override {
        return fails(Step::CreateUnnamed) ? -1 : FileSystem::createUnnamed(folder, mode);
    }
    int linkUnnamed(int fd, const std::string& path) override {
        return fails(Step::LinkUnnamed) ? -1 : FileSystem::linkUnnamed(fd, path);
    }
    int createNew(const std::string& path, mode_t mode) override {
        return fails(Step::CreateNew) ? -1 : FileSystem::createNew(path, mode);
    }
    int openFolder(const std::string& path) override {
        return fails(Step::OpenFolder) ? -1 : FileSystem::openFolder(path);
    }
    int fchmod(int fd, mode_t mode) override {
        return fails(Step::Fchmod) ? -1 : FileSystem::fchmod(fd, mode);
    }
    ssize_t write(int fd, const void* data, size_t size) override {
        return fails(Step::Write) ? -1 : FileSystem::write(fd, data, size);
    }
    int fsync(int fd) override { return fails(Step::Fsync) ? -1 : FileSystem::fsync(fd); }
    int close(int fd) override {
        // A failing close still releases the descriptor, as close(2) does.
        const int result = FileSystem::close(fd);
        return fails(Step::Close) ? -1 : result;
    }
    int rename(const std::string& from, const std::string& to) override {
        return fails(Step::Rename) ? -1 : FileSystem::rename(from, to);
    }

  private:
    // errno is set only for the failing step, so other calls see whatever the real call left.
    bool fails(Step step) {
        if (step != step_) {
            return false;
        }
        errno = error_;
        return true;
    }

    Step step_;
    int error_;
};

// errnoValue is what the failing call reports; number and text are what the IoError must carry.
struct StepFailure {
    const char* name;
    Step step;
    int errnoValue;
    int number;
    const char* text;
};

class StepFailures : public testing::TestWithParam<StepFailure> {};

TEST_P(StepFailures, AreReportedAndChangeNothing) {
    const auto& row = GetParam();
    // Through a link to an existing file, so that every step is taken.
    ScratchFolder folder;
    writeBytes(folder / "target.doc", OldReport);
    ::chmod((folder / "target.doc").c_str(), 0640);
    fs::create_symlink("target.doc", folder / "report.doc");
    const auto before = snapshot(folder.path());
    const auto descriptorsBefore = openDescriptors();

    FailingStep fileSystem(row.step, row.errnoValue);
    const auto error = failureOf(folder / "report.doc", fileSystem);

    ASSERT_TRUE(error.has_value()) << "the write succeeded";
    EXPECT_EQ(error->number(), row.number);
    EXPECT_STREQ(error->what(), row.text);
    EXPECT_EQ(snapshot(folder.path()), before);
    EXPECT_EQ(openDescriptors(), descriptorsBefore);
    // Nothing of the failure stays in the way of the next attempt.
    platform::replaceFile(folder / "report.doc", NewReport);
    EXPECT_EQ(readBytes(folder / "target.doc"), NewReport);
}

// The rows pin the errno mapping: EACCES and EPERM give 5, ENFILE 4, EDQUOT and ENOSPC 112,
// ETXTBSY and EBUSY 32, EFBIG 223, and EIO, EEXIST and EXDEV 29; only 4 and 5 have their own text,
// the rest read "I/O error" and the number.
INSTANTIATE_TEST_SUITE_P(
    Seam, StepFailures,
    testing::Values(
        StepFailure{"LstatDenied", Step::Lstat, EACCES, 5, "File access denied"},
        StepFailure{"LstatDeviceError", Step::Lstat, EIO, 29, "I/O error 29"},
        StepFailure{"ReadlinkDeviceError", Step::Readlink, EIO, 29, "I/O error 29"},
        StepFailure{"TargetIsARunningProgram", Step::CheckWritable, ETXTBSY, 32, "I/O error 32"},
        StepFailure{"TargetImmutable", Step::CheckWritable, EPERM, 5, "File access denied"},
        StepFailure{"CreateAtSystemFileLimit", Step::CreateUnnamed, ENFILE, 4,
                    "Too many open files"},
        StepFailure{"CreateOverQuota", Step::CreateUnnamed, EDQUOT, 112, "I/O error 112"},
        StepFailure{"CreateOnADeviceError", Step::CreateUnnamed, EIO, 29, "I/O error 29"},
        StepFailure{"LinkEveryNameTaken", Step::LinkUnnamed, EEXIST, 29, "I/O error 29"},
        StepFailure{"LinkOverQuota", Step::LinkUnnamed, EDQUOT, 112, "I/O error 112"},
        StepFailure{"PermissionsNotPermitted", Step::Fchmod, EPERM, 5, "File access denied"},
        StepFailure{"WriteDiskFull", Step::Write, ENOSPC, 112, "I/O error 112"},
        StepFailure{"WriteOverQuota", Step::Write, EDQUOT, 112, "I/O error 112"},
        StepFailure{"WriteFileTooLarge", Step::Write, EFBIG, 223, "I/O error 223"},
        StepFailure{"WriteDeviceError", Step::Write, EIO, 29, "I/O error 29"},
        StepFailure{"SyncDeviceError", Step::Fsync, EIO, 29, "I/O error 29"},
        StepFailure{"SyncDiskFull", Step::Fsync, ENOSPC, 112, "I/O error 112"},
        StepFailure{"CloseDeviceError", Step::Close, EIO, 29, "I/O error 29"},
        StepFailure{"CloseOverQuota", Step::Close, EDQUOT, 112, "I/O error 112"},
        StepFailure{"RenameBusy", Step::Rename, EBUSY, 32, "I/O error 32"},
        StepFailure{"RenameAcrossDevices", Step::Rename, EXDEV, 29, "I/O error 29"}),
    RowName());

// Signals and short writes are not failures: the writer goes on until every byte is written.
class InterruptedShortWrites : public platform::FileSystem {
  public:
    // Alternates: the first call fails with EINTR, the next writes at most 7 bytes, and so on; for
    // the 1500-byte report that is 215 writes that go through (214 of 7 bytes, one of 2), each
    // after an interrupted one.
    ssize_t write(int fd, const void* data, size_t size) override {
        interrupt_ = !interrupt_;
        if (interrupt_) {
            errno = EINTR;
            return -1;
        }
        return FileSystem::write(fd, data, std::min<size_t>(size, 7));
    }

  private:
    bool interrupt_ = false;
};

TEST(ReplaceFile, CompletesAfterInterruptedAndShortWrites) {
    ScratchFolder folder;
    InterruptedShortWrites fileSystem;
    platform::replaceFile(folder / "report.doc", NewReport, fileSystem);
    EXPECT_EQ(readBytes(folder / "report.doc"), NewReport);
}

}  // namespace

namespace {

// As a student's account, which no capability lets past the permission bits.
class OtherUsersFolder : public testing::Test {
  protected:
    // Skips unless root, since only root can act as another user.
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "acting as another user needs root";
        }
        // The scratch folder is private to root; the student must reach what is inside.
        ::chmod(folder.path().c_str(), 0755);
    }

    // Writes the new report as the student; 0 on success, the error number otherwise.
    int writeAsStudent(const std::string& path) {
        return runAsUnprivilegedUser([&] {
            const auto error = failureOf(path);
            return error ? error->number() : 0;
        });
    }

    ScratchFolder folder;
};

// The student owns folder and report, but the folder is 0555, so no new file can be made beside
// the report; the write must go into the existing file, and the folder must still hold only
// report.doc.
TEST_F(OtherUsersFolder, TheStudentsReportInAReadOnlyFolderIsWrittenInPlace) {
    const std::string locked = folder / "locked";
    fs::create_directory(locked);
    writeBytes(locked + "/report.doc", OldReport);
    ::chown(locked.c_str(), UnprivilegedUser, UnprivilegedUser);
    ::chown((locked + "/report.doc").c_str(), UnprivilegedUser, UnprivilegedUser);
    ::chmod(locked.c_str(), 0555);

    EXPECT_EQ(writeAsStudent(locked + "/report.doc"), 0);
    EXPECT_EQ(readBytes(locked + "/report.doc"), NewReport);
    EXPECT_EQ(fs::directory_iterator(locked)->path().filename(), "report.doc");
    EXPECT_EQ(std::distance(fs::directory_iterator(locked), {}), 1);
}

// In a sticky 01777 folder a user can't rename over another user's file, so the root-owned 0666
// report must be written in place: it stays owned by uid 0 and nothing is left beside it.
TEST_F(OtherUsersFolder, AnotherUsersWritableReportInAStickyFolderIsWrittenInPlace) {
    const std::string shared = folder / "shared";
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 01777);
    writeBytes(shared + "/report.doc", OldReport);
    ::chmod((shared + "/report.doc").c_str(), 0666);

    EXPECT_EQ(writeAsStudent(shared + "/report.doc"), 0);
    EXPECT_EQ(readBytes(shared + "/report.doc"), NewReport);
    struct stat info {};
    ::stat((shared + "/report.doc").c_str(), &info);
    EXPECT_EQ(info.st_uid, 0u) << "still the other user's file";
    EXPECT_EQ(std::distance(fs::directory_iterator(shared), {}), 1) << "no file left beside it";
}

// Mode 0644 gives the student no write access, so the write fails with 5 and the old contents
// stay.
TEST_F(OtherUsersFolder, AnotherUsersReadOnlyReportStaysAsItWas) {
    const std::string shared = folder / "shared";
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 01777);
    writeBytes(shared + "/report.doc", OldReport);
    ::chmod((shared + "/report.doc").c_str(), 0644);

    EXPECT_EQ(writeAsStudent(shared + "/report.doc"), 5);
    EXPECT_EQ(readBytes(shared + "/report.doc"), OldReport);
    EXPECT_EQ(std::distance(fs::directory_iterator(shared), {}), 1);
}

}  // namespace
