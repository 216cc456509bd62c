// The save dialog over the Windows API, run under Wine: the system's dialog as the report's design
// opens it (tests/support/prompt_expectations.h), the name it confirms, what it offers next time.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h:
#include <commdlg.h>
#include <dlgs.h>
#include <shlobj.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/win32/win32_prompts.h"
#include "platform/windows/wide.h"
#include "tests/support/prompt_expectations.h"
#include "tests/win32/dialog_answerer.h"
#include "tests/win32/dialog_controls.h"

namespace {

using platform::narrow;
using platform::widen;
using namespace testsupport::win32;

constexpr int NameField = 0x47c;  // cmb13, the file name's combo box with its edit
constexpr int FileTypes = 0x470;  // cmb1

// The student's documents folder, asked for the older way.
std::wstring documentsFolder() {
    // The buffer starts zeroed, so a failing call still returns an empty string. The call writes
    // at most MAX_PATH characters, counting the terminator.
    wchar_t path[MAX_PATH] = {};
    EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path), S_OK);
    return path;
}

// Asks the open dialog for a text with a CDM_ message, which copies it into the buffer whose size
// goes in wParam. The string is then cut at the first null, so unused buffer space never reaches a
// comparison.
std::wstring dialogText(HWND dialog, UINT message) {
    // Twice MAX_PATH, 520 characters, is the size the dialog is told it may fill.
    std::wstring text(MAX_PATH * 2, L'\0');
    SendMessageW(dialog, message, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::wcslen(text.c_str()));
    return text;
}

std::wstring shownFolder(HWND dialog) {
    return dialogText(dialog, CDM_GETFOLDERPATH);
}

std::wstring shownName(HWND dialog) {
    return dialogText(dialog, CDM_GETSPEC);
}

// Looks for the id on the Edit children because the name is typed into the combo box's edit, which
// carries the id. With no match, the test records a failure and gets null.
HWND nameEdit(HWND dialog) {
    for (const HWND edit : children(dialog, L"Edit")) {
        if (GetDlgCtrlID(edit) == NameField) {
            return edit;
        }
    }
    ADD_FAILURE() << "no file name field";
    return nullptr;
}

// Reads the type list in index order. The length comes first so each string is sized exactly, then
// the text is copied into it.
std::vector<std::wstring> fileTypes(HWND dialog) {
    std::vector<std::wstring> types;
    const auto count = SendDlgItemMessageW(dialog, FileTypes, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring text(
            static_cast<std::size_t>(SendDlgItemMessageW(dialog, FileTypes, CB_GETLBTEXTLEN, i, 0)),
            L'\0');
        SendDlgItemMessageW(dialog, FileTypes, CB_GETLBTEXT, i,
                            reinterpret_cast<LPARAM>(text.data()));
        types.push_back(text);
    }
    return types;
}

// The result is a zero-based index, while SaveDialog::filterIndex counts from 1. An index of 1
// here goes with a filterIndex of 2, as the next-time test shows.
LRESULT chosenFileType(HWND dialog) {
    return SendDlgItemMessageW(dialog, FileTypes, CB_GETCURSEL, 0, 0);
}

// CB_SETCURSEL alone notifies nobody, so the dialog would not act on the new type. The two
// notifications a real choice produces are therefore sent to the dialog by hand.
void chooseFileType(HWND dialog, int index) {
    const HWND types = GetDlgItem(dialog, FileTypes);
    SendMessageW(types, CB_SETCURSEL, index, 0);
    // The notifications of a choice made in the list, in their order.
    for (const int notification : {CBN_SELCHANGE, CBN_SELENDOK}) {
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(FileTypes, notification),
                     reinterpret_cast<LPARAM>(types));
    }
}

// Fills the name field, as pasting does, and presses "&Save". (Typed key by key into Wine's
// field, a path lost its start while another program held the screen's focus.)
DialogAnswer saveAs(const std::wstring& name) {
    // The name is captured by value because the answer runs later, when the dialog opens, and by
    // then the argument may be gone.
    return [name](HWND dialog) {
        SetWindowTextW(nameEdit(dialog), name.c_str());
        clickButton(dialog, L"&Save");
    };
}

void cancel(HWND dialog) {
    clickButton(dialog, L"Cancel");
}

// Two paths match when they are equal ignoring case and trailing backslashes. For example,
// "C:\\Temp\\x\\" matches "c:\\temp\\x". A path of three characters or fewer keeps its backslash,
// so a drive root like "C:\\" stays whole.
bool sameFolder(const std::wstring& a, const std::wstring& b) {
    const auto trimmed = [](std::wstring path) {
        while (path.size() > 3 && path.back() == L'\\') {
            path.pop_back();
        }
        return path;
    };
    // A length of -1 means both strings end at their null; TRUE makes the comparison ignore case.
    return CompareStringOrdinal(trimmed(a).c_str(), -1, trimmed(b).c_str(), -1, TRUE) == CSTR_EQUAL;
}

// A folder of the test's own for names with a folder, removed afterwards.
class SaveDialogTest : public testing::Test {
  protected:
    // The folder is named with the tick count so that separate runs do not share one.
    // GetTempPathW's result ends with a backslash, so the name is appended directly.
    SaveDialogTest() {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        folder_ = std::wstring(temp) + L"ege-save-dialog-" + std::to_wstring(GetTickCount64());
        CreateDirectoryW(folder_.c_str(), nullptr);
    }
    // The error_code overload does not throw, so a folder that cannot be removed does not escape
    // the destructor.
    ~SaveDialogTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // folder_ has no trailing backslash, so one is added here. inFolder(L"") therefore gives the
    // folder with a trailing backslash, which sameFolder trims.
    std::wstring inFolder(const std::wstring& name) const { return folder_ + L"\\" + name; }

    // design_ starts as a copy of reportSaveDialog. Tests change the copy and compare it with the
    // unchanged original.
    const std::wstring documents_ = documentsFolder();
    platform::SaveDialog design_ = testsupport::reportSaveDialog;
    platform::win32::Win32Prompts prompts_{testsupport::ApplicationTitle};

  private:
    std::wstring folder_;
};

TEST_F(SaveDialogTest, OpensAsDesignedInTheDocumentsFolder) {
    const TwoProgramWindows windows;
    // The answer runs when the dialog appears. It checks the dialog, then cancels so that
    // chooseSaveFile can return.
    DialogAnswerer answerer({[&](HWND box) {
        EXPECT_EQ(windowText(box), widen(testsupport::reportSaveDialog.title));
        EXPECT_EQ(fileTypes(box), (std::vector<std::wstring>{L"Текстовый документ", L"*.doc"}));
        EXPECT_EQ(chosenFileType(box), 0);
        EXPECT_PRED2(sameFolder, shownFolder(box), documents_);
        EXPECT_EQ(shownName(box), widen(testsupport::reportSaveDialog.fileName));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(box, chx1))) << "no read-only check box";
        EXPECT_NE(style(box) & WS_THICKFRAME, 0) << "resizable";
        windows.expectBlockedBy(box);
        expectPlacedOnScreen(box, 3);
        cancel(box);
    }});
    EXPECT_EQ(prompts_.chooseSaveFile(design_), std::nullopt);
    EXPECT_EQ(design_.fileName, testsupport::reportSaveDialog.fileName)
        << "a cancelled dialog remembers nothing";
    EXPECT_EQ(design_.filterIndex, 1);
    windows.expectEnabled();
}

TEST_F(SaveDialogTest, ConfirmsTheNameExactlyAsTyped) {
    const std::wstring existing = inFolder(L"old.doc");
    // The file is made before the rows so the last check can show its content survived being
    // chosen.
    std::ofstream(std::filesystem::path(existing), std::ios::binary) << "old";
    const struct {
        const char* behaviour;
        std::wstring typed;
        std::wstring chosen;
    } rows[] = {
        {"a name without an extension stays without", L"Иванов Иван 11А",
         documents_ + L"\\Иванов Иван 11А"},
        {"a name with .doc keeps it", L"Иванов.doc", documents_ + L"\\Иванов.doc"},
        {"a full name picks its folder", inFolder(L"отчёт"), inFolder(L"отчёт")},
        {"an existing file is taken without a question", existing, existing},
        {"a folder that does not exist is taken as typed", inFolder(L"missing\\отчёт.doc"),
         inFolder(L"missing\\отчёт.doc")},
    };
    // Each row starts from a fresh copy of design_, so a name one row confirms is not offered as
    // the next row's start.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        platform::SaveDialog dialog = design_;
        DialogAnswerer answerer({saveAs(row.typed)});  // a question would be an unexpected dialog
        // Expected paths are narrowed to match the narrow strings chooseSaveFile returns and
        // stores.
        EXPECT_EQ(prompts_.chooseSaveFile(dialog), narrow(row.chosen));
        EXPECT_EQ(dialog.fileName, narrow(row.chosen));
        EXPECT_EQ(dialog.filterIndex, 1);
    }
    std::ifstream in(std::filesystem::path(existing), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old")
        << "the dialog itself writes nothing";
}

TEST_F(SaveDialogTest, OffersTheLastNameAndFileTypeNextTime) {
    {
        DialogAnswerer answerer({[&](HWND box) {
            // The type is chosen before the name is set and Save is pressed, so the saved
            // filterIndex reflects the choice.
            chooseFileType(box, 1);
            saveAs(inFolder(L"отчёт"))(box);
        }});
        ASSERT_EQ(prompts_.chooseSaveFile(design_), narrow(inFolder(L"отчёт")));
        EXPECT_EQ(design_.filterIndex, 2);
    }
    DialogAnswerer answerer({[&](HWND box) {
        // The folder is offered from the last confirmed name.
        EXPECT_PRED2(sameFolder, shownFolder(box), inFolder(L""));
        EXPECT_EQ(shownName(box), L"отчёт");
        EXPECT_EQ(chosenFileType(box), 1);
        cancel(box);
    }});
    EXPECT_EQ(prompts_.chooseSaveFile(design_), std::nullopt);
    EXPECT_EQ(design_.fileName, narrow(inFolder(L"отчёт")));
    EXPECT_EQ(design_.filterIndex, 2);
}

TEST_F(SaveDialogTest, OffersALastNameWhoseFolderIsGoneInTheDocumentsFolder) {
    // The remembered folder was never created, so the dialog has to fall back.
    design_.fileName = narrow(inFolder(L"gone\\отчёт.doc"));
    DialogAnswerer answerer({[&](HWND box) {
        EXPECT_PRED2(sameFolder, shownFolder(box), documents_);
        EXPECT_EQ(shownName(box), L"отчёт.doc");
        // Escape cancels the dialog just as the Cancel button does.
        pressKey(box, VK_ESCAPE);
    }});
    EXPECT_EQ(prompts_.chooseSaveFile(design_), std::nullopt);
}

}  // namespace
