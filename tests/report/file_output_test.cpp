/*
 * Checks what platform::replaceFile leaves behind when it succeeds: the contents, the permission
 * bits, a relative or non-ASCII name, and symbolic links kept while their final target is
 * replaced. RecordedCalls, a FileSystem that logs some of its calls and can refuse one with an
 * errno, pins the order of a normal replacement (a new file created, synced and renamed over the
 * report, then the folder opened and synced). It also pins two fallbacks: a named file via
 * createNew when unnamed files aren't supported, and writing over the existing report in place
 * when the folder refuses a new file or the rename.
 */
#include "platform/file_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/io_error.h"
#include "platform/posix/file_system.h"
#include "scratch_folder.h"
#include "tests/support/row_name.h"

namespace {

using Names = std::vector<std::string>;

// Longer than NewBytes, so a write that left the old file's tail behind would show in readBytes.
constexpr std::string_view OldBytes = "old report, longer than the new one\r\n";
constexpr std::string_view NewBytes = "new\r\n";

TEST(ReplaceFile, CreatesAMissingFileWithTheUsualPermissions) {
    ScratchFolder folder;
    // Fixes the umask at 022 so the expected 0644 doesn't depend on the runner's umask; it is
    // restored before any check.
    const mode_t mask = ::umask(022);
    platform::replaceFile(folder / "report.doc", NewBytes);
    ::umask(mask);

    EXPECT_EQ(readBytes(folder / "report.doc"), NewBytes);
    EXPECT_EQ(permissions(folder / "report.doc"), 0644u);
    EXPECT_EQ(folder.entries(), Names{"report.doc"});
}

TEST(ReplaceFile, ReplacesAnExistingFileWhole) {
    ScratchFolder folder;
    writeBytes(folder / "report.doc", OldBytes);
    platform::replaceFile(folder / "report.doc", NewBytes);

    EXPECT_EQ(readBytes(folder / "report.doc"), NewBytes);
    EXPECT_EQ(folder.entries(), Names{"report.doc"});
}

TEST(ReplaceFile, WritesANameRelativeToTheWorkingFolder) {
    ScratchFolder folder;
    // The working folder is put back before the checks, so it is restored even when one fails; the
    // Cyrillic name checks that non-ASCII names pass through unchanged.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    platform::replaceFile("Результат.doc", NewBytes);
    std::filesystem::current_path(previous);

    EXPECT_EQ(readBytes(folder / "Результат.doc"), NewBytes);
    EXPECT_EQ(folder.entries(), Names{"Результат.doc"});
}

class ReplacedFilePermissions : public testing::TestWithParam<unsigned> {};

// The mode set on the old report, including 0755's execute bits, must carry over to the new
// contents.
TEST_P(ReplacedFilePermissions, AreKept) {
    ScratchFolder folder;
    writeBytes(folder / "report.doc", OldBytes);
    ::chmod((folder / "report.doc").c_str(), GetParam());

    platform::replaceFile(folder / "report.doc", NewBytes);

    EXPECT_EQ(permissions(folder / "report.doc"), GetParam());
    EXPECT_EQ(readBytes(folder / "report.doc"), NewBytes);
}

INSTANTIATE_TEST_SUITE_P(Modes, ReplacedFilePermissions,
                         testing::Values(0600u, 0640u, 0664u, 0666u, 0755u));

struct LinkCase {
    const char* name;
    bool absolute;  ///< The link names its target by the full path, not from its own folder.
    bool targetExists;
};

class SymbolicLink : public testing::TestWithParam<LinkCase> {};

TEST_P(SymbolicLink, StaysAndItsTargetIsReplaced) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "sub");
    const std::string target = folder / "sub/target.doc";
    if (GetParam().targetExists) {
        writeBytes(target, OldBytes);
    }
    // Relative text is resolved from the link's own folder, not the working folder, so both forms
    // must reach sub/target.doc.
    const std::string linkText =
        (GetParam().absolute ? folder.path() + "/" : std::string()) + "sub/target.doc";
    std::filesystem::create_symlink(linkText, folder / "report.doc");

    platform::replaceFile(folder / "report.doc", NewBytes);

    // The link keeps its text, so it was not replaced by a regular file.
    EXPECT_EQ(std::filesystem::read_symlink(folder / "report.doc"), linkText);
    EXPECT_EQ(readBytes(target), NewBytes);
    EXPECT_EQ(folder.entries(), (Names{"report.doc", "sub"}));
}

INSTANTIATE_TEST_SUITE_P(Links, SymbolicLink,
                         testing::Values(LinkCase{"Relative", false, true},
                                         LinkCase{"Absolute", true, true},
                                         LinkCase{"DanglingCreatesTheTarget", false, false}),
                         RowName());

// middle.doc's text is relative to sub, its own folder, so each hop must be resolved from the
// folder of the link just read.
TEST(SymbolicLink, ChainIsFollowedToTheEnd) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "sub");
    writeBytes(folder / "sub/target.doc", OldBytes);
    std::filesystem::create_symlink("target.doc", folder / "sub/middle.doc");
    std::filesystem::create_symlink("sub/middle.doc", folder / "report.doc");

    platform::replaceFile(folder / "report.doc", NewBytes);

    EXPECT_EQ(readBytes(folder / "sub/target.doc"), NewBytes);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "sub/middle.doc"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "report.doc"));
}

}  // namespace

namespace {

// Records the writer's calls by name, and refuses one of them with errno.
class RecordedCalls : public platform::FileSystem {
  public:
    // Only the overridden calls are logged; the one named refused returns -1 with errno set to
    // error, without the real call. fsync is logged but never refused, and tells file from folder
    // by the descriptor openFolder last returned.
    explicit RecordedCalls(std::string refused = {}, int error = 0)
        : refused_(std::move(refused)), error_(error) {}

    int createUnnamed(const std::string& folder, mode_t mode) override {
        return call("createUnnamed") ? FileSystem::createUnnamed(folder, mode) : -1;
    }
    int createNew(const std::string& path, mode_t mode) override {
        return call("createNew") ? FileSystem::createNew(path, mode) : -1;
    }
    int rename(const std::string& from, const std::string& to) override {
        return call("rename") ? FileSystem::rename(from, to) : -1;
    }
    int openExisting(const std::string& path) override {
        return call("openExisting") ? FileSystem::openExisting(path) : -1;
    }
    int openFolder(const std::string& path) override {
        const int fd = call("openFolder") ? FileSystem::openFolder(path) : -1;
        folder_ = fd;
        return fd;
    }
    int fsync(int fd) override {
        calls.push_back(fd == folder_ ? "fsync folder" : "fsync file");
        return FileSystem::fsync(fd);
    }

    std::vector<std::string> calls;

  private:
    bool call(const std::string& name) {
        calls.push_back(name);
        if (name == refused_) {
            errno = error_;
            return false;
        }
        return true;
    }

    std::string refused_;
    int error_;
    int folder_ = -1;
};

// stat follows links; comparing inodes shows whether the report afterwards is the same file
// written over or a new one renamed in.
ino_t inodeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_ino;
}

TEST(ReplaceFile, PutsTheNewFileInPlaceThenSyncsTheFolder) {
    ScratchFolder folder;
    writeBytes(folder / "report.doc", OldBytes);
    RecordedCalls calls;
    platform::replaceFile(folder / "report.doc", NewBytes, calls);

    // openExisting is absent from the list, so a normal replacement never opens the old report.
    EXPECT_EQ(calls.calls,
              (Names{"createUnnamed", "fsync file", "rename", "openFolder", "fsync folder"}));
    EXPECT_EQ(readBytes(folder / "report.doc"), NewBytes);
    EXPECT_EQ(folder.entries(), Names{"report.doc"});
}

TEST(ReplaceFile, WithoutUnnamedFilesWritesThroughAHiddenName) {
    ScratchFolder folder;
    writeBytes(folder / "report.doc", OldBytes);
    // EOPNOTSUPP from createUnnamed makes the writer fall back to createNew; afterwards the folder
    // holds only report.doc, so the temporary name is gone.
    RecordedCalls calls("createUnnamed", EOPNOTSUPP);
    platform::replaceFile(folder / "report.doc", NewBytes, calls);

    EXPECT_EQ(calls.calls, (Names{"createUnnamed", "createNew", "fsync file", "rename",
                                  "openFolder", "fsync folder"}));
    EXPECT_EQ(readBytes(folder / "report.doc"), NewBytes);
    EXPECT_EQ(folder.entries(), Names{"report.doc"});
}

struct RefusalCase {
    const char* name;
    const char* refused;
    int error;
};

class RefusedNewFile : public testing::TestWithParam<RefusalCase> {};

// A folder that takes no new file, or no renaming over the report, still lets an existing,
// writable report be written over in place.
TEST_P(RefusedNewFile, WritesAnExistingReportInPlace) {
    ScratchFolder folder;
    writeBytes(folder / "report.doc", OldBytes);
    const ino_t before = inodeOf(folder / "report.doc");
    RecordedCalls calls(GetParam().refused, GetParam().error);
    platform::replaceFile(folder / "report.doc", NewBytes, calls);

    // Ending on the file's fsync shows no folder sync follows an in-place write, and the unchanged
    // inode shows the old file was written over.
    EXPECT_EQ(calls.calls.back(), "fsync file");
    EXPECT_EQ(readBytes(folder / "report.doc"), NewBytes);
    EXPECT_EQ(inodeOf(folder / "report.doc"), before) << "the same file, written over";
    EXPECT_EQ(folder.entries(), Names{"report.doc"});
}

// The first row refuses the new file with EACCES; the second lets it be made but refuses the
// rename with EPERM.
INSTANTIATE_TEST_SUITE_P(Permissions, RefusedNewFile,
                         testing::Values(RefusalCase{"NoNewFileInTheFolder", "createUnnamed",
                                                     EACCES},
                                         RefusalCase{"NoRenamingOverTheReport", "rename", EPERM}),
                         RowName());

// With no existing report there is nothing to write in place, so the refusal comes out as IoError
// 5 and the folder stays empty.
TEST(ReplaceFile, ANewReportInAFolderThatRefusesNewFilesIsAnError) {
    ScratchFolder folder;
    RecordedCalls calls("createUnnamed", EACCES);
    try {
        platform::replaceFile(folder / "report.doc", NewBytes, calls);
        FAIL() << "written";
    } catch (const platform::IoError& error) {
        EXPECT_EQ(error.number(), 5);
    }
    EXPECT_EQ(folder.entries(), Names{});
}

}  // namespace
