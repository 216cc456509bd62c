// Files written into a folder that others may write to as well: what stands at a name is
// replaced, never followed; a set of files is replaced together or not at all; and what a
// killed save leaves behind goes with the next save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_output.h"
#include "platform/io_error.h"
#include "platform/posix/file_system.h"
#include "platform/temporary_name.h"
#include "restrictions.h"
#include "scratch_folder.h"
#include "tests/support/row_name.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

constexpr std::string_view OldTable = "old table\r\n";
constexpr std::string_view OldPage = "old page\n";
constexpr std::string_view NewTable = "new table, longer than the old one\r\n";
constexpr std::string_view NewPage = "<!DOCTYPE html>\n<p>new page</p>\n";

// Both files every test saves, in this order. A FolderFileError's file() is an index into this
// list: 0 for table.csv, 1 for page.html.
std::vector<platform::FolderFile> summary() {
    return {{"table.csv", NewTable}, {"page.html", NewPage}};
}

// Runs one save of the pair and returns the FolderFileError it throws, or nullopt when the save
// goes through. Exceptions of any other type still propagate.
std::optional<platform::FolderFileError> failureOf(const std::string& folder,
                                                   platform::FileSystem& fileSystem) {
    try {
        platform::replaceFolderFiles(folder, summary(), fileSystem);
    } catch (const platform::FolderFileError& error) {
        return error;
    }
    return std::nullopt;
}

std::optional<platform::FolderFileError> failureOf(const std::string& folder) {
    platform::FileSystem posix;
    return failureOf(folder, posix);
}

fs::file_type typeOf(const std::string& path) {
    std::error_code ignored;
    // symlink_status describes the link itself, so a link left at a name shows as a symlink, not
    // as its target's type. The error_code overload keeps a missing path from throwing.
    return fs::symlink_status(path, ignored).type();
}

void makeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most sizeof sun_path - 1 bytes into the zeroed address, so the last byte stays
    // zero and the path stays terminated. A longer path would be cut.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    // Binding is what creates the socket entry at the path, and that entry stays after the
    // descriptor is closed.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
        << std::strerror(errno);
    ::close(fd);
}

// Something a student could have put at the table's name, in a folder `class` beside a folder
// `outside` that stands for the teacher's own files.
struct Planted {
    const char* name;
    // Creates the entry at class/table.csv. It may call GTEST_SKIP when the entry cannot be made.
    std::function<void(const ScratchFolder&)> plant;
    // Cases that set this skip at once unless the test runs as root.
    bool needsRoot = false;
};

class PlantedEntry : public testing::TestWithParam<Planted> {};

// The entry is replaced by the table itself; nothing outside the folder is written or created.
TEST_P(PlantedEntry, IsReplacedNeverFollowed) {
    // Checked before any setup, so an unprivileged run creates nothing.
    if (GetParam().needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "making a device needs root";
    }
    ScratchFolder folder;
    fs::create_directory(folder / "class");
    fs::create_directory(folder / "outside");
    writeBytes(folder / "outside/.bashrc", "the teacher's settings\n");
    GetParam().plant(folder);
    // GTEST_SKIP inside plant only returns from the lambda, so the test checks the skip flag
    // itself and stops before saving.
    if (IsSkipped()) {
        return;
    }
    // Taken after planting, so any later write through the planted entry shows as a difference
    // here. That includes creating the missing target of a dangling link.
    const auto outsideBefore = snapshot(folder / "outside");

    platform::replaceFolderFiles(folder / "class", summary());

    EXPECT_EQ(snapshot(folder / "outside"), outsideBefore);
    // A regular file at the name shows that the link, pipe, socket or device was replaced rather
    // than written through.
    EXPECT_EQ(typeOf(folder / "class/table.csv"), fs::file_type::regular);
    EXPECT_EQ(readBytes(folder / "class/table.csv"), NewTable);
    EXPECT_EQ(readBytes(folder / "class/page.html"), NewPage);
    // Only the owner's read and write bits are required. A mode of 0644 gives 0644 & 0600 = 0600
    // and passes; the other bits are left free.
    EXPECT_EQ(permissions(folder / "class/table.csv") & 0600u, 0600u);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PlantedEntry,
    testing::Values(Planted{"LinkToAFileOutside",
                            [](const ScratchFolder& f) {
                                // An absolute link: opening the name with O_CREAT and following
                                // links would write into outside/.bashrc.
                                fs::create_symlink(f / "outside/.bashrc", f / "class/table.csv");
                            }},
                    Planted{"RelativeLinkToAFileOutside",
                            [](const ScratchFolder& f) {
                                // The relative target resolves from class, so it reaches the same
                                // file.
                                fs::create_symlink("../outside/.bashrc", f / "class/table.csv");
                            }},
                    Planted{"LinkToAMissingFileOutside",
                            [](const ScratchFolder& f) {
                                // A dangling link: following it would create x.desktop in outside,
                                // which the snapshot comparison catches.
                                fs::create_symlink(f / "outside/x.desktop", f / "class/table.csv");
                            }},
                    Planted{"LinkToAFolderOutside",
                            [](const ScratchFolder& f) {
                                // Following this link would put table.csv inside outside.
                                fs::create_symlink(f / "outside", f / "class/table.csv");
                            }},
                    Planted{"LinkInALoop",
                            [](const ScratchFolder& f) {
                                // The link points to itself, so opening through it fails with
                                // ELOOP. The name must still end up holding the table.
                                fs::create_symlink("table.csv", f / "class/table.csv");
                            }},
                    Planted{"Pipe",
                            [](const ScratchFolder& f) {
                                // Opening a FIFO for writing blocks until a reader appears, so a
                                // save that followed it would hang.
                                ASSERT_EQ(::mkfifo((f / "class/table.csv").c_str(), 0666), 0);
                            }},
                    Planted{"Socket",
                            [](const ScratchFolder& f) { makeSocket(f / "class/table.csv"); }},
                    Planted{"Device",
                            [](const ScratchFolder& f) {
                                // Making a device needs privilege. If it still fails, the case
                                // skips through the flag the test checks after plant.
                                if (::mknod((f / "class/table.csv").c_str(), S_IFCHR | 0666,
                                            makedev(1, 3)) != 0) {
                                    GTEST_SKIP()
                                        << "no device can be made here: " << std::strerror(errno);
                                }
                            },
                            true}),
    RowName());

TEST(FolderFiles, ReplaceEarlierOnesWholeKeepingTheirPermissions) {
    ScratchFolder folder;
    writeBytes(folder / "table.csv", OldTable);
    ::chmod((folder / "table.csv").c_str(), 0640);

    platform::replaceFolderFiles(folder.path(), summary());

    EXPECT_EQ(readBytes(folder / "table.csv"), NewTable);
    EXPECT_EQ(readBytes(folder / "page.html"), NewPage);
    // The replaced file keeps the earlier file's 0640 rather than the mode a fresh file would get.
    EXPECT_EQ(permissions(folder / "table.csv"), 0640u);
    // Exactly these two names must remain, so no temporary file may be left beside them.
    EXPECT_EQ(folder.entries(), (Names{"page.html", "table.csv"}));
}

// Refused before anything is written: the earlier pair stays as it was.
struct Refusal {
    const char* name;
    std::function<void(const ScratchFolder&)> prepare;
    // Index into summary() of the file the error must name.
    std::size_t file;
    // Expected number() of the error. The io_error table gives 5 the text File access denied.
    int number;
};

class RefusedPair : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedPair, LeavesTheEarlierPairAsItWas) {
    ScratchFolder folder;
    writeBytes(folder / "table.csv", OldTable);
    GetParam().prepare(folder);
    // Snapshot of the whole folder after preparing it. This also covers table.csv, which is first
    // in summary() and would be written first.
    const auto before = snapshot(folder.path());

    std::optional<platform::FolderFileError> error;
    {
        // Its lifetime ends at the closing brace, right after the save and before the snapshot is
        // compared.
        const PermissionBitsEnforced enforced;
        if (!enforced.problem().empty()) {
            GTEST_SKIP() << "cannot make root respect permission bits: " << enforced.problem();
        }
        error = failureOf(folder.path());
    }

    ASSERT_TRUE(error.has_value()) << "written";
    EXPECT_EQ(error->file(), GetParam().file);
    EXPECT_EQ(error->number(), GetParam().number);
    // table.csv must still hold OldTable, although only page.html or the folder was refused.
    EXPECT_EQ(snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedPair,
    testing::Values(Refusal{"PageNameIsAFolder",
                            [](const ScratchFolder& f) { fs::create_directory(f / "page.html"); },
                            1, 5},
                    Refusal{"PageIsReadOnly",
                            [](const ScratchFolder& f) {
                                writeBytes(f / "page.html", OldPage);
                                ::chmod((f / "page.html").c_str(), 0444);
                            },
                            1, 5},
                    // Never written in place: a folder that takes no new file keeps its files.
                    Refusal{"FolderTakesNoNewFile",
                            [](const ScratchFolder& f) {
                                // The folder is then made 0555 and takes no new entry, so
                                // table.csv, the first file, is refused: file 0.
                                writeBytes(f / "page.html", OldPage);
                                ::chmod(f.path().c_str(), 0555);
                            },
                            0, 5}),
    RowName());

// Renames the first file in place, then fails with the second.
class SecondNameRefused : public platform::FileSystem {
  public:
    // With canExchange false, every exchange fails with EINVAL, as where two names cannot be
    // swapped.
    explicit SecondNameRefused(bool canExchange) : canExchange_(canExchange) {}

    // A move onto page.html fails with EIO; every other move goes to the real call.
    int rename(const std::string& from, const std::string& to) override {
        if (to.ends_with("page.html")) {
            errno = EIO;
            return -1;
        }
        return FileSystem::rename(from, to);
    }
    // page.html is checked before canExchange_, so it fails with EIO in both modes.
    int exchange(const std::string& first, const std::string& second) override {
        if (second.ends_with("page.html")) {
            errno = EIO;
            return -1;
        }
        if (!canExchange_) {
            errno = EINVAL;
            return -1;
        }
        return FileSystem::exchange(first, second);
    }

  private:
    bool canExchange_;
};

TEST(FolderFiles, WhenTheSecondCannotTakeItsNameTheFirstIsPutBack) {
    // Without an old page, the page takes a free name, so the refused step is a rename. With an
    // old page, the names would be swapped, so the refused step is an exchange. Either way the
    // folder must end as it began.
    for (const bool oldPage : {false, true}) {
        ScratchFolder folder;
        writeBytes(folder / "table.csv", OldTable);
        if (oldPage) {
            writeBytes(folder / "page.html", OldPage);
        }
        const auto before = snapshot(folder.path());
        SecondNameRefused fileSystem(true);

        const auto error = failureOf(folder.path(), fileSystem);

        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->file(), 1u);
        // The EIO set by the seam surfaces as 29, whose io_error text is I/O error 29.
        EXPECT_EQ(error->number(), 29);
        // table.csv had already taken its new bytes, so it must hold OldTable again.
        EXPECT_EQ(snapshot(folder.path()), before) << "with an old page: " << oldPage;
    }
}

TEST(FolderFiles, ANewFirstFileIsTakenBackWhenTheSecondFails) {
    ScratchFolder folder;
    SecondNameRefused fileSystem(true);
    const auto error = failureOf(folder.path(), fileSystem);
    ASSERT_TRUE(error.has_value());
    // Empty: the new table.csv is removed again, and no temporary file stays.
    EXPECT_EQ(folder.entries(), Names{});
}

TEST(FolderFiles, WithoutSwappingNamesTheFilesStillTakeTheirPlaces) {
    ScratchFolder folder;
    writeBytes(folder / "table.csv", OldTable);
    writeBytes(folder / "page.html", OldPage);
    // Every exchange fails with EINVAL, as on a system that cannot swap two names.
    struct NoExchange : platform::FileSystem {
        int exchange(const std::string&, const std::string&) override {
            errno = EINVAL;
            return -1;
        }
    } fileSystem;

    platform::replaceFolderFiles(folder.path(), summary(), fileSystem);

    EXPECT_EQ(readBytes(folder / "table.csv"), NewTable);
    EXPECT_EQ(readBytes(folder / "page.html"), NewPage);
    // No entry beyond the pair, so the path without exchange leaves no temporary file either.
    EXPECT_EQ(folder.entries(), (Names{"page.html", "table.csv"}));
}

// ---- What killed saves leave ---------------------------------------------------------------

unsigned thisHost() {
    // The buffer is zeroed and gethostname gets one byte less than its size, so the name stays
    // terminated even if it is cut.
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return platform::hostTag(name);
}

// The id of a process that has ended (and been waited for).
unsigned long endedProcess() {
    const pid_t child = ::fork();
    // The child leaves through _exit at once, so no test code or destructors run a second time.
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    // The child has been waited for before its id is returned, so the process has ended.
    return static_cast<unsigned long>(child);
}

std::string leftBy(unsigned long process, unsigned host) {
    // The last argument is fixed, so the name depends only on process and host.
    return platform::temporaryFileName({process, host}, 0x5eed);
}

TEST(LeftTemporaries, OfEndedProcessesOfThisUserAndComputerGoWithTheNextSave) {
    for (const bool folderFiles : {false, true}) {
        ScratchFolder folder;
        const std::string ended = leftBy(endedProcess(), thisHost());
        // The test's parent runs for as long as the test does, so its id names a live process.
        const std::string running = leftBy(static_cast<unsigned long>(::getppid()), thisHost());
        // XOR 1 flips the lowest bit, so the tag differs from this host's; a tag of 6 would become
        // 7.
        const std::string otherComputer = leftBy(endedProcess(), thisHost() ^ 1u);
        // This is not a name temporaryFileName makes, so it has no owner and must stay.
        const std::string notOurs = ".ege-physics-notes.tmp";
        for (const std::string& name : {ended, running, otherComputer, notOurs}) {
            writeBytes(folder / name, "part of a report");
        }

        // Both kinds of save must clear the leftovers.
        if (folderFiles) {
            platform::replaceFolderFiles(folder.path(), summary());
        } else {
            platform::replaceFile(folder / "report.doc", NewTable);
        }

        const Names entries = folder.entries();
        EXPECT_EQ(std::count(entries.begin(), entries.end(), ended), 0);
        for (const std::string& name : {running, otherComputer, notOurs}) {
            EXPECT_EQ(std::count(entries.begin(), entries.end(), name), 1) << name;
        }
    }
}

TEST(LeftTemporaries, OfAnotherUserStay) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "a file of another user needs root";
    }
    ScratchFolder folder;
    const std::string name = leftBy(endedProcess(), thisHost());
    writeBytes(folder / name, "part of a report");
    // The file now belongs to another user. It must stay, even though its process ended on this
    // host.
    ASSERT_EQ(::chown((folder / name).c_str(), UnprivilegedUser, UnprivilegedUser), 0);

    platform::replaceFile(folder / "report.doc", NewTable);

    EXPECT_EQ(folder.entries(), (Names{name, "report.doc"}));
}

TEST(TemporaryName, CarriesItsOwner) {
    const platform::TemporaryOwner owner{4242, 0xabcdef01u};
    // A name made from an owner must give the same owner back.
    EXPECT_EQ(platform::temporaryFileOwner(platform::temporaryFileName(owner, 0x1f)), owner);
    for (const char* name :
         {".ege-physics-.tmp", ".ege-physics-12-abcdef01.tmp", ".ege-physics-12-abcdef01-1f.doc",
          "ege-physics-12-abcdef01-1f.tmp", ".ege-physics-x2-abcdef01-1f.tmp",
          ".ege-physics-12-abcdef01-1f-2.tmp"}) {
        // Near misses of the generated shape must give no owner rather than a wrong one.
        EXPECT_FALSE(platform::temporaryFileOwner(name).has_value()) << name;
    }
}

// ---- In place, where the folder takes no new file -------------------------------------------

// The folder refuses new files; the room for the new bytes is made (or not) as told.
class NoNewFiles : public platform::FileSystem {
  public:
    // With 0, allocate makes real room. Any other value makes allocate fail with that errno.
    explicit NoNewFiles(int allocationError = 0) : allocationError_(allocationError) {}

    // Every unnamed new file is refused with EACCES, so replaceFile has to write over the old file
    // in place.
    int createUnnamed(const std::string&, mode_t) override {
        errno = EACCES;
        return -1;
    }
    int allocate(int fd, off_t length) override {
        if (allocationError_ != 0) {
            errno = allocationError_;
            return -1;
        }
        return FileSystem::allocate(fd, length);
    }

  private:
    int allocationError_;
};

struct InPlaceCase {
    const char* name;
    int allocationError;
    std::string_view bytes;
    int number;  ///< 0 where the bytes are written.
};

class InPlace : public testing::TestWithParam<InPlaceCase> {};

TEST_P(InPlace, MakesRoomBeforeTouchingTheOldBytes) {
    ScratchFolder folder;
    const std::string old = "the report saved before, of some length\r\n";
    writeBytes(folder / "report.doc", old);
    NoNewFiles fileSystem(GetParam().allocationError);

    int number = 0;
    try {
        platform::replaceFile(folder / "report.doc", GetParam().bytes, fileSystem);
    } catch (const platform::IoError& error) {
        number = error.number();
    }

    EXPECT_EQ(number, GetParam().number);
    // The old report is 41 bytes. Writing "new\r\n" must leave exactly those 5 bytes, not 5 new
    // bytes followed by 36 old ones. On failure, the old bytes must stay whole.
    EXPECT_EQ(readBytes(folder / "report.doc"), number == 0 ? GetParam().bytes : old);
    // Only the report itself may remain; writing in place leaves no other entry.
    EXPECT_EQ(folder.entries(), Names{"report.doc"});
}

// 2000 bytes, longer than the 41-byte old report, so the file must grow.
const std::string LongerReport(2000, 'n');

INSTANTIATE_TEST_SUITE_P(
    Cases, InPlace,
    testing::Values(InPlaceCase{"Longer", 0, LongerReport, 0},
                    InPlaceCase{"ShorterIsCutToItsLength", 0, "new\r\n", 0},
                    InPlaceCase{"NoRoomOnTheDisk", ENOSPC, LongerReport, 112},
                    InPlaceCase{"LongerWhereNoRoomCanBeMadeFirst", EOPNOTSUPP, LongerReport, 5},
                    InPlaceCase{"ShorterWhereNoRoomCanBeMadeFirst", EOPNOTSUPP, "new\r\n", 0}),
    RowName());

// A real full disk: nothing of the new report reaches the old one.
TEST(InPlace, OnAFullDiskTheOldReportStaysWhole) {
    // Mounting a tmpfs needs a private mount namespace; where one cannot be entered, the test
    // skips.
    const std::string problem = enterPrivateMountNamespace();
    if (!problem.empty()) {
        GTEST_SKIP() << "cannot fill a disk for real here: " << problem;
    }
    ScratchFolder folder;
    const std::string disk = folder.mountTmpfs("disk", "size=16k");
    const std::string old(600, 'o');
    writeBytes(disk + "/report.doc", old);
    {
        const int fd = ::open((disk + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        const std::string block(4096, 'f');
        // Writes 4096-byte blocks until a write returns 0 or -1, leaving the disk with no free
        // room.
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }
    NoNewFiles fileSystem;

    int number = 0;
    try {
        // 32 * 1024 = 32768 bytes, twice the disk's 16k, so room can never be made for them.
        platform::replaceFile(disk + "/report.doc", std::string(32 * 1024, 'n'), fileSystem);
    } catch (const platform::IoError& error) {
        number = error.number();
    }

    // The real full disk must surface as 112, the same number the injected ENOSPC gives.
    EXPECT_EQ(number, 112);
    EXPECT_EQ(readBytes(disk + "/report.doc"), old);
}

}  // namespace
