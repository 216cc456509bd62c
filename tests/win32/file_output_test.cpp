/*
 * Checks the program's file writers platform::replaceFile and platform::replaceFolderFiles against
 * a real Windows file system, run under Wine. Each case builds a fresh Scratch folder, prepares
 * files, attributes or open handles in it, calls a writer, and then checks the error number
 * thrown, the folder's entries and the bytes left behind. Table-driven rows cover single files,
 * and a pair of folder files that must change together. LockedFolder and plantLink reach the host
 * system through cmd's start /unix to set the immutable attribute or make symbolic links, and the
 * tests that need them skip where that fails.
 */
#include "platform/file_output.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/folder_input.h"
#include "platform/io_error.h"
#include "platform/temporary_name.h"
#include "platform/windows/wide.h"

namespace {

namespace fs = std::filesystem;

// Bytes as the report has them: CR LF line ends, Windows-1251 letters, and bytes a text-mode
// writer would change (a lone LF, a NUL, a Ctrl-Z).
constexpr char ReportBytes[] =
    "\xC8\xE2\xE0\xED\xEE\xE2 \xC8\xE2\xE0\xED\r\n|         4\r\nlone\n\0\x1A\xFF\r\n";
// Subtracting one drops the literal's terminating NUL, while the length constructor keeps the
// embedded NUL that a plain const char* constructor would cut off.
const std::string Report(ReportBytes, sizeof ReportBytes - 1);
// Not empty, so any part of the old report left behind would show.
const std::string OldContent = "the old report, longer than nothing\r\n";

// A folder of its own for each test, with the handles a case holds open on its files.
class Scratch {
  public:
    Scratch() {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // The process id and the millisecond tick count give each run and each test a folder of
        // its own.
        folder_ = fs::path(temp) / (L"ege-file-output-" + std::to_wstring(GetCurrentProcessId()) +
                                    L"-" + std::to_wstring(GetTickCount64()));
        fs::create_directories(folder_);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        // Handles are closed first so that held files can be deleted.
        for (const HANDLE handle : held_) {
            CloseHandle(handle);
        }
        for (const auto& entry : fs::directory_iterator(folder_)) {
            // Read-only attributes are cleared so that remove_all can delete those files.
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing.
        fs::remove_all(folder_, ignored);
    }

    fs::path path(const std::wstring& name) const { return folder_ / name; }

    void write(const std::wstring& name, const std::string& bytes) const {
        // The temporary stream is flushed and closed at the end of the statement; binary mode
        // keeps CR, LF, NUL and Ctrl-Z bytes as they are.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    std::string read(const std::wstring& name) const {
        std::ifstream in(path(name), std::ios::binary);
        // Reads every byte; a missing file gives an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    /// Keeps the file open, as another program would, with these sharing rights, until the end.
    void hold(const std::wstring& name, DWORD access, DWORD share) {
        // OPEN_EXISTING: the file must already be there. A failed ASSERT only returns from hold,
        // and the caller's case goes on.
        const HANDLE handle = CreateFileW(path(name).c_str(), access, share, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(handle, INVALID_HANDLE_VALUE) << GetLastError();
        held_.push_back(handle);
    }

    // Only the folder's direct entries, by name, so a temporary left beside the report shows up
    // here.
    std::set<std::wstring> entries() const {
        std::set<std::wstring> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.insert(entry.path().filename().wstring());
        }
        return names;
    }

  private:
    fs::path folder_;
    std::vector<HANDLE> held_;
};

struct Row {
    const char* behaviour;
    // Prepares the folder; returns the name to write, relative to it.
    std::function<std::wstring(Scratch&)> prepare;
    // Windows error numbers as IoError::number reports them: 3 for a path not found, 5 for access
    // denied, 32 for a sharing violation.
    int error;                       // 0: written
    std::set<std::wstring> entries;  // the folder's contents afterwards
    // Empty when there is no file to check.
    std::wstring unchanged;          // an existing file a failure leaves as it was
};

std::wstring withOldFile(Scratch& scratch, const std::wstring& name) {
    scratch.write(name, OldContent);
    return name;
}

const Row writeRows[] = {
    {"a new file is created with the bytes exactly",
     [](Scratch&) { return std::wstring(L"report.doc"); },
     0,
     {L"report.doc"},
     L""},
    {"an existing file is replaced whole",
     [](Scratch& s) { return withOldFile(s, L"report.doc"); },
     0,
     {L"report.doc"},
     L""},
    {"a Cyrillic name is kept",
     [](Scratch&) { return std::wstring(L"Иванов Иван 11А.doc"); },
     0,
     {L"Иванов Иван 11А.doc"},
     L""},
    {"a name without an extension stays without",
     [](Scratch&) { return std::wstring(L"Результат"); },
     0,
     {L"Результат"},
     L""},
    {"a missing folder is Invalid filename and is not created",
     [](Scratch&) { return std::wstring(L"missing\\report.doc"); },
     3,
     {},
     L""},
    {"a folder's name is refused",
     [](Scratch& s) {
         // A folder that takes the report's name.
         fs::create_directory(s.path(L"folder.doc"));
         return std::wstring(L"folder.doc");
     },
     5,
     {L"folder.doc"},
     L""},
    {"a read-only file is refused and kept",
     [](Scratch& s) {
         withOldFile(s, L"report.doc");
         // Scratch's destructor clears the attribute again so the folder can be removed.
         SetFileAttributesW(s.path(L"report.doc").c_str(), FILE_ATTRIBUTE_READONLY);
         return std::wstring(L"report.doc");
     },
     5,
     {L"report.doc"},
     L"report.doc"},
    {"a file another program holds without sharing writes is a sharing violation",
     [](Scratch& s) {
         withOldFile(s, L"report.doc");
         // Sharing only reads refuses any writer, hence 32.
         s.hold(L"report.doc", GENERIC_READ, FILE_SHARE_READ);
         return std::wstring(L"report.doc");
     },
     32,
     {L"report.doc"},
     L"report.doc"},
    {"a file held open that may be written but not replaced fails after the bytes were written",
     [](Scratch& s) {
         withOldFile(s, L"report.doc");
         // Sharing writes but not deletion lets the file be opened for writing but not replaced or
         // deleted; the row expects 5 with the old content kept and, through entries, no temporary
         // left.
         s.hold(L"report.doc", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
         return std::wstring(L"report.doc");
     },
     5,
     {L"report.doc"},
     L"report.doc"},
};

TEST(FileReplacement, WritesOrFailsWithTheSystemsNumberLeavingNoTemporaryFile) {
    for (const Row& row : writeRows) {
        SCOPED_TRACE(row.behaviour);
        Scratch scratch;
        const std::wstring name = row.prepare(scratch);
        const std::string path = platform::narrow(scratch.path(name).wstring());
        int error = 0;
        try {
            // A success leaves error at 0.
            platform::replaceFile(path, Report);
        } catch (const platform::IoError& e) {
            error = e.number();
        }
        EXPECT_EQ(error, row.error);
        // Equal entries mean no temporary file was left in either outcome.
        EXPECT_EQ(scratch.entries(), row.entries);
        if (row.error == 0) {
            EXPECT_EQ(scratch.read(name), Report);
            // Checks that the written report is not left with the hidden attribute.
            EXPECT_EQ(GetFileAttributesW(scratch.path(name).c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u)
                << "the report itself is never hidden";
        }
        if (!row.unchanged.empty()) {
            EXPECT_EQ(scratch.read(row.unchanged), OldContent);
        }
    }
}

TEST(FileReplacement, RefusesNamesThatAreNoFile) {
    const struct {
        const char* behaviour;
        std::string path;
        int error;
    } rows[] = {
        {"an empty name", "", 3},
        {"a name with a NUL in it", std::string("report\0.doc", 11), 3},
        {"a name with a line break in it", "report\r\n.doc", 3},
        {"a name with a tab in it", "report\t.doc", 3},
        {"the null device", "\\\\.\\NUL", 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        try {
            platform::replaceFile(row.path, Report);
            // Reached only when no exception was thrown.
            ADD_FAILURE() << "written";
        } catch (const platform::IoError& e) {
            EXPECT_EQ(e.number(), row.error);
        }
    }
}

// Runs a program of the system beneath Wine and waits for it; false where that is not possible.
bool runUnixProgram(const std::wstring& commandLine) {
    // cmd's start /unix runs a host program; /wait makes cmd wait for it.
    std::wstring line = L"cmd /c start /wait /unix " + commandLine;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &process)) {
        return false;
    }
    WaitForSingleObject(process.hThread, INFINITE);
    WaitForSingleObject(process.hProcess, INFINITE);
    // Starts at 1, so a failed GetExitCodeProcess counts as failure.
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status == 0;
}

// The folder beneath Wine's drive, for the system's own programs; empty outside Wine.
std::wstring unixPath(const fs::path& path) {
    using UnixName = char*(CDECL*)(const wchar_t*);
    // Only Wine's kernel32 exports this function, so elsewhere GetProcAddress gives null and the
    // result is empty.
    const auto unixName = reinterpret_cast<UnixName>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name"));
    char* name = unixName != nullptr ? unixName(path.c_str()) : nullptr;
    if (name == nullptr) {
        return {};
    }
    const std::wstring unix = platform::widen(name);
    // The name comes from the process heap and is freed there after being widened.
    HeapFree(GetProcessHeap(), 0, name);
    return unix;
}

// A folder that takes no new file while its files may still be written, as a school's shared
// folder may be set up: made with the system's immutable attribute, which binds even root.
class LockedFolder {
  public:
    explicit LockedFolder(const fs::path& folder) : unix_(unixPath(folder)) {
        // Outside Wine the path is empty and nothing is run; locked_ records whether the attribute
        // was set, so the destructor undoes only a lock that was made.
        locked_ = !unix_.empty() && runUnixProgram(L"/usr/bin/chattr +i \"" + unix_ + L"\"");
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    ~LockedFolder() {
        if (locked_) {
            // Unlocking lets Scratch remove the folder later.
            runUnixProgram(L"/usr/bin/chattr -i \"" + unix_ + L"\"");
        }
    }
    bool locked() const { return locked_; }

  private:
    std::wstring unix_;
    bool locked_ = false;
};

TEST(FileReplacement, WritesAnExistingReportInPlaceWhereTheFolderTakesNoNewFile) {
    Scratch scratch;
    scratch.write(L"report.doc", OldContent);
    // An empty name gives the folder itself. Declared after the Scratch, the lock is destroyed
    // first, so the folder is unlocked before Scratch removes it.
    const LockedFolder locked(scratch.path(L""));
    if (!locked.locked()) {
        GTEST_SKIP() << "the folder could not be locked here";
    }
    // The existing report must be written in place, since the locked folder takes no new entry.
    platform::replaceFile(platform::narrow(scratch.path(L"report.doc").wstring()), Report);
    EXPECT_EQ(scratch.read(L"report.doc"), Report);
    EXPECT_EQ(scratch.entries(), std::set<std::wstring>{L"report.doc"});
    try {
        // A new file needs a new entry in the folder, so it is refused with 5.
        platform::replaceFile(platform::narrow(scratch.path(L"new.doc").wstring()), Report);
        ADD_FAILURE() << "a new file was written";
    } catch (const platform::IoError& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

// ---- The class results' files, written into a folder that students may write to -----------

const std::string NewTable = "new table\r\n";
const std::string NewPage = "<!DOCTYPE html>\n<p>new page</p>\n";

// The table comes first (file 0) and the page second (file 1), the index FolderFileError::file
// reports.
std::vector<platform::FolderFile> summary() {
    return {{"table.csv", NewTable}, {"page.html", NewPage}};
}

// A symbolic link of the system beneath Wine, as a student could put into a shared folder.
bool plantLink(const std::wstring& target, const fs::path& link) {
    // The target is a host path, while the link's place is converted from its Windows path.
    return runUnixProgram(L"/bin/ln -s \"" + target + L"\" \"" + unixPath(link) + L"\"");
}

TEST(FolderFiles, ReplaceLinksAtTheirNamesWithoutFollowingThem) {
    Scratch scratch;
    fs::create_directories(scratch.path(L"outside"));
    fs::create_directories(scratch.path(L"class"));
    scratch.write(L"outside\\settings.ini", OldContent);
    const std::wstring outside = unixPath(scratch.path(L"outside"));
    if (outside.empty() ||
        !plantLink(outside + L"/settings.ini", scratch.path(L"class\\table.csv"))) {
        GTEST_SKIP() << "no links can be made here";
    }
    // The page's link points at a file that does not exist, so following it would create new.ini
    // outside the class folder.
    ASSERT_TRUE(plantLink(outside + L"/new.ini", scratch.path(L"class\\page.html")));

    platform::replaceFolderFiles(platform::narrow(scratch.path(L"class").wstring()), summary());

    EXPECT_EQ(scratch.read(L"outside\\settings.ini"), OldContent);
    EXPECT_FALSE(fs::exists(scratch.path(L"outside\\new.ini")));
    EXPECT_EQ(scratch.read(L"class\\table.csv"), NewTable);
    EXPECT_EQ(scratch.read(L"class\\page.html"), NewPage);
    EXPECT_FALSE(fs::is_symlink(scratch.path(L"class\\table.csv")));
}

// Only a FolderFileError is caught; any other exception ends the test.
std::optional<platform::FolderFileError> folderFailure(const Scratch& scratch) {
    try {
        platform::replaceFolderFiles(platform::narrow(scratch.path(L"").wstring()), summary());
    } catch (const platform::FolderFileError& error) {
        return error;
    }
    return std::nullopt;
}

TEST(FolderFiles, AreReplacedAsAPairOrNotAtAll) {
    const struct {
        const char* behaviour;
        std::function<void(Scratch&)> prepare;
        int error;
    } rows[] = {
        {"the page's name is a folder",
         [](Scratch& s) { fs::create_directory(s.path(L"page.html")); }, 5},
        {"the page is read-only",
         [](Scratch& s) {
             s.write(L"page.html", OldContent);
             SetFileAttributesW(s.path(L"page.html").c_str(), FILE_ATTRIBUTE_READONLY);
         },
         5},
        {"the page is held open by a program that lets nobody replace it",
         [](Scratch& s) {
             s.write(L"page.html", OldContent);
             // This is the same hold that gives 5 in replaceFile's rows; here 32 is expected.
             s.hold(L"page.html", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
         },
         32},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        Scratch scratch;
        // The table is prepared as an existing file so a partial write of the pair would change
        // it.
        scratch.write(L"table.csv", OldContent);
        row.prepare(scratch);
        const std::set<std::wstring> before = scratch.entries();

        const auto error = folderFailure(scratch);

        ASSERT_TRUE(error.has_value()) << "written";
        // 1 is the page, the second file of the summary.
        EXPECT_EQ(error->file(), 1u);
        EXPECT_EQ(error->number(), row.error);
        EXPECT_EQ(scratch.read(L"table.csv"), OldContent) << "the table stays as it was";
        // The same entries as before: nothing was added and no temporary was left.
        EXPECT_EQ(scratch.entries(), before);
    }
}

TEST(FolderFiles, TakeTheirPlacesKeepingNothingBeside) {
    Scratch scratch;
    scratch.write(L"table.csv", OldContent);
    platform::replaceFolderFiles(platform::narrow(scratch.path(L"").wstring()), summary());
    EXPECT_EQ(scratch.read(L"table.csv"), NewTable);
    EXPECT_EQ(scratch.read(L"page.html"), NewPage);
    // Exactly the two files: nothing is kept beside them.
    EXPECT_EQ(scratch.entries(), (std::set<std::wstring>{L"page.html", L"table.csv"}));
}

TEST(LeftTemporaries, OfProcessesOfThisComputerThatNoLongerRunGoWithTheNextSave) {
    Scratch scratch;
    wchar_t computer[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
    GetComputerNameW(computer, &length);
    const unsigned host = platform::hostTag(platform::narrow(computer));
    // No process has an id that is not a multiple of 4.
    const std::wstring ended = platform::widen(platform::temporaryFileName({4097, host}, 1));
    // Flipping the low bit gives a tag that differs from this computer's, so the file stands for a
    // process of another computer, which may still be running and must be kept.
    const std::wstring otherComputer =
        platform::widen(platform::temporaryFileName({4097, host ^ 1}, 1));
    scratch.write(ended, "part of a report");
    scratch.write(otherComputer, "part of a report");

    // Saving any report in the folder sweeps the ended temporary away.
    platform::replaceFile(platform::narrow(scratch.path(L"report.doc").wstring()), Report);

    EXPECT_EQ(scratch.entries(), (std::set<std::wstring>{L"report.doc", otherComputer}));
}

TEST(InPlace, TheRoomComesFirstOrTheOldReportStays) {
    Scratch scratch;
    scratch.write(L"report.doc", OldContent);
    const LockedFolder locked(scratch.path(L""));
    if (!locked.locked()) {
        GTEST_SKIP() << "the folder could not be locked here";
    }
    const std::string path = platform::narrow(scratch.path(L"report.doc").wstring());
    // 4000 bytes, far longer than the old report's 37, so the file must grow.
    const std::string longer(4000, 'n');
    try {
        platform::replaceFile(path, longer);
        EXPECT_EQ(scratch.read(L"report.doc"), longer) << "room was made first";
    } catch (const platform::IoError& e) {
        // Where no room can be made beforehand, as under Wine, the old report stays whole.
        EXPECT_EQ(e.number(), 5);
        EXPECT_EQ(scratch.read(L"report.doc"), OldContent);
    }
    // A 5-byte write after a longer report checks that the file is cut, not just overwritten at
    // its start.
    platform::replaceFile(path, "new\r\n");
    EXPECT_EQ(scratch.read(L"report.doc"), "new\r\n") << "cut to the new length";
}

}  // namespace
