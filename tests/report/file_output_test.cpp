#include "platform/file_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scratch_folder.h"
#include "tests/support/row_name.h"

namespace {

using Names = std::vector<std::string>;

constexpr std::string_view OldBytes = "old report, longer than the new one\r\n";
constexpr std::string_view NewBytes = "new\r\n";

TEST(ReplaceFile, CreatesAMissingFileWithTheUsualPermissions) {
    ScratchFolder folder;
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
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    platform::replaceFile("Результат.doc", NewBytes);
    std::filesystem::current_path(previous);

    EXPECT_EQ(readBytes(folder / "Результат.doc"), NewBytes);
    EXPECT_EQ(folder.entries(), Names{"Результат.doc"});
}

class ReplacedFilePermissions : public testing::TestWithParam<unsigned> {};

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
    const std::string linkText =
        (GetParam().absolute ? folder.path() + "/" : std::string()) + "sub/target.doc";
    std::filesystem::create_symlink(linkText, folder / "report.doc");

    platform::replaceFile(folder / "report.doc", NewBytes);

    EXPECT_EQ(std::filesystem::read_symlink(folder / "report.doc"), linkText);
    EXPECT_EQ(readBytes(target), NewBytes);
    EXPECT_EQ(folder.entries(), (Names{"report.doc", "sub"}));
}

INSTANTIATE_TEST_SUITE_P(Links, SymbolicLink,
                         testing::Values(LinkCase{"Relative", false, true},
                                         LinkCase{"Absolute", true, true},
                                         LinkCase{"DanglingCreatesTheTarget", false, false}),
                         RowName());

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
