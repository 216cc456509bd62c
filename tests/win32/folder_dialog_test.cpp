// The system's folder dialog of ege-results.exe, answered as a teacher answers it.
#include "platform/win32/folder_dialog.h"

#include <gtest/gtest.h>
#include <objbase.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/windows/wide.h"
#include "tests/win32/dialog_answerer.h"
#include "tests/win32/dialog_controls.h"

namespace {

using platform::narrow;
using testsupport::win32::clickButton;
using testsupport::win32::DialogAnswerer;
using testsupport::win32::windowText;

// Both strings are passed to chooseFolder in UTF-8, and the answerer compares the dialog's caption
// with the widened Title and clicks the button whose text is the widened Confirm, so each check
// depends on the same conversion.
constexpr const char* Title = "Папка с отчётами учеников";
constexpr const char* Confirm = "Выбрать папку";

// The dialog's one visible edit field: the name of what is chosen.
HWND nameField(HWND dialog) {
    // The lambda handed to EnumChildWindows cannot capture, so its result travels through this
    // struct's address, cast to LPARAM and back.
    struct Search {
        HWND found = nullptr;
    } search;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            // Returning FALSE stops the enumeration at the first visible Edit, so if there are
            // several, the first one enumerated wins. If none matches, found stays null and the
            // caller's ASSERT_NE fails.
            if (testsupport::win32::className(child) == L"Edit" && IsWindowVisible(child)) {
                reinterpret_cast<Search*>(data)->found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

class FolderDialog : public testing::Test {
  protected:
    // COM is initialised apartment-threaded on this thread before the dialog is used. The folder
    // name ends in the tick count so repeated runs get a fresh directory, and its Cyrillic letters
    // and space test the round trip through UTF-8.
    FolderDialog() {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        folder_ = std::wstring(temp) + L"Итоги 10Б " + std::to_wstring(GetTickCount64());
        CreateDirectoryW(folder_.c_str(), nullptr);
    }
    ~FolderDialog() override {
        // RemoveDirectoryW removes only an empty directory, and nothing here writes into it.
        // CoUninitialize pairs with the CoInitializeEx of the constructor.
        RemoveDirectoryW(folder_.c_str());
        CoUninitialize();
    }

    std::wstring folder_;
};

TEST_F(FolderDialog, GivesTheFolderTypedIntoItPlacedOnTheScreenAsTheOtherDialogsAre) {
    // The handler answers the dialog that appears while chooseFolder blocks. An ASSERT failure
    // returns from the lambda only, so then no button is clicked.
    DialogAnswerer answerer({[&](HWND dialog) {
        EXPECT_EQ(windowText(dialog), platform::widen(Title));
        testsupport::win32::expectPlacedOnScreen(dialog, 3);
        const HWND field = nameField(dialog);
        ASSERT_NE(field, nullptr);
        SetWindowTextW(field, folder_.c_str());
        clickButton(dialog, platform::widen(Confirm));
    }});
    const std::optional<std::string> chosen = platform::win32::chooseFolder(Title, Confirm);
    ASSERT_TRUE(chosen);
    // A length of -1 means both strings are null-terminated, and TRUE ignores letter case, so a
    // returned path that differs from the typed one only in case still counts as equal.
    EXPECT_EQ(CompareStringOrdinal(platform::widen(*chosen).c_str(), -1, folder_.c_str(), -1, TRUE),
              CSTR_EQUAL)
        << *chosen;
}

TEST_F(FolderDialog, CancelledGivesNothing) {
    // The button is found by its caption. chooseFolder then returns no value at all, rather than
    // an empty string.
    DialogAnswerer answerer({[](HWND dialog) { clickButton(dialog, L"Cancel"); }});
    EXPECT_EQ(platform::win32::chooseFolder(Title, Confirm), std::nullopt);
}

}  // namespace
