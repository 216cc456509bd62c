#include "results/desktop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/folder_input.h"
#include "results/class_folder.h"
#include "tests/report/scratch_folder.h"

namespace {

// The desktop as a test answers it: the folder dialog's answer given beforehand, every page
// opened and every error box recorded.
class RecordedDesktop : public results::Desktop {
  public:
    // `opens` decides what openPage reports back, so a test can play a desktop where no browser
    // opens the page.
    explicit RecordedDesktop(std::optional<std::string> chosen, bool opens = true)
        : chosen_(std::move(chosen)), opens_(opens) {}

    // Counting the calls lets a test tell a dropped folder, which needs no dialog, from a chosen
    // one; a nullopt answer plays a cancelled dialog.
    std::optional<std::string> chooseFolder() override {
        ++dialogs;
        return chosen_;
    }
    // The path is recorded even when `opens_` is false, because runOnDesktop is expected to try
    // the page first and only then fall back to a message.
    bool openPage(const std::string& path) override {
        pages.push_back(path);
        return opens_;
    }
    void showError(const std::string& text) override { errors.push_back(text); }

    int dialogs = 0;
    std::vector<std::string> pages;
    std::vector<std::string> errors;

  private:
    std::optional<std::string> chosen_;
    bool opens_;
};

// The page path is built with platform::pathInFolder, the same way it is expected both in the
// recorded pages and inside the no-browser message.
std::string pageIn(const ScratchFolder& folder) {
    return platform::pathInFolder(folder.path(), std::string(results::PageFileName));
}

// Compared as a whole with ScratchFolder::entries(), so this order has to match the order
// entries() lists them in.
std::vector<std::string> summaryFiles() {
    return {std::string(results::TableFileName), std::string(results::PageFileName)};
}

TEST(Desktop, WritesTheChosenFoldersSummaryAndOpensThePage) {
    ScratchFolder folder;
    RecordedDesktop desktop(folder.path());
    EXPECT_EQ(results::runOnDesktop(desktop, {}), 0);
    EXPECT_EQ(desktop.dialogs, 1);
    EXPECT_EQ(folder.entries(), summaryFiles());
    EXPECT_EQ(desktop.pages, std::vector<std::string>{pageIn(folder)});
    EXPECT_TRUE(desktop.errors.empty());
}

// The dialog would answer nullopt and write nothing, so a page for the folder together with zero
// dialogs shows the argument was used in its place.
TEST(Desktop, TakesAFolderDroppedOnTheProgramWithoutTheDialog) {
    ScratchFolder folder;
    RecordedDesktop desktop(std::nullopt);
    EXPECT_EQ(results::runOnDesktop(desktop, {folder.path()}), 0);
    EXPECT_EQ(desktop.dialogs, 0);
    EXPECT_EQ(desktop.pages, std::vector<std::string>{pageIn(folder)});
}

TEST(Desktop, CancelledDialogWritesNothing) {
    ScratchFolder folder;
    RecordedDesktop desktop(std::nullopt);
    EXPECT_EQ(results::runOnDesktop(desktop, {}), 0);
    EXPECT_TRUE(folder.entries().empty());
    EXPECT_TRUE(desktop.pages.empty());
    EXPECT_TRUE(desktop.errors.empty());
}

TEST(Desktop, SaysWhereThePageIsWhenNoBrowserOpensIt) {
    ScratchFolder folder;
    RecordedDesktop desktop(folder.path(), false);
    EXPECT_EQ(results::runOnDesktop(desktop, {}), 0);
    EXPECT_EQ(folder.entries(), summaryFiles());
    EXPECT_EQ(desktop.errors, std::vector<std::string>{"Итоги записаны, но браузер не открылся: "
                                                       "откройте файл «" +
                                                       pageIn(folder) + "» сами."});
}

// A chosen folder that does not exist gives code 2 and one message naming it, and no page is
// opened.
TEST(Desktop, ShowsWhyNothingWasWritten) {
    ScratchFolder folder;
    const std::string missing = folder / "нет такой";
    RecordedDesktop desktop(missing);
    EXPECT_EQ(results::runOnDesktop(desktop, {}), 2);
    EXPECT_EQ(desktop.errors, std::vector<std::string>{"Папка «" + missing + "» не найдена."});
    EXPECT_TRUE(desktop.pages.empty());

    RecordedDesktop dropped(std::nullopt);
    // Two dropped folders also give 2 with a single error, and the empty folder shows that neither
    // of them was written to.
    EXPECT_EQ(results::runOnDesktop(dropped, {folder.path(), folder.path()}), 2);
    EXPECT_EQ(dropped.errors.size(), 1u);
    EXPECT_TRUE(folder.entries().empty());
}

}  // namespace
