/*
 * Turns a class folder into its two summary files and makes every failure a SummaryError with one
 * sentence for the teacher. summariseFolder reads the folder and builds the table and page texts
 * from the same ClassFolder, then hands both to replaceFolderFiles. error.file() indexes the files
 * vector, so that vector's order, table then page, also decides which path an error and the
 * returned SummaryFiles name.
 */
#include "results/summary.h"

#include <string_view>
#include <vector>

#include "platform/cp1251.h"
#include "platform/file_output.h"
#include "platform/folder_input.h"
#include "platform/io_error.h"
#include "results/class_folder.h"
#include "results/class_page.h"
#include "results/class_table.h"
#include "results/messages.h"

namespace results {
namespace {

// A name from the command line or the folder, its control characters shown, not applied: the
// message is one line.
std::string quoted(std::string_view text) {
    return "«" + platform::visibleText(text) + "»";
}

ClassFolder readFolder(const std::string& folder) {
    try {
        return readClassFolder(folder);
    } catch (const platform::IoError& error) {
        // Two error numbers get their own sentences; any other goes through ioProblem.
        switch (error.number()) {
            case platform::error_number::InvalidFileName:
                throw SummaryError("Папка " + quoted(folder) + " не найдена.");
            case platform::error_number::NotAFolder:
                throw SummaryError(quoted(folder) + " — не папка.");
            default:
                throw SummaryError("Папку " + quoted(folder) +
                                   " не удалось прочитать: " + ioProblem(error.number()) + ".");
        }
    }
}

}  // namespace

SummaryFiles summariseFolder(const std::string& folder) {
    const ClassFolder read = readFolder(folder);
    // Both texts are built in full before replaceFolderFiles is called.
    const std::string table = classTable(read);
    const std::string page = classPage(read);
    const std::vector<platform::FolderFile> files = {{std::string(TableFileName), table},
                                                     {std::string(PageFileName), page}};
    try {
        platform::replaceFolderFiles(folder, files);
    } catch (const platform::FolderFileError& error) {
        const std::string path = platform::pathInFolder(folder, files[error.file()].name);
        throw SummaryError("Не удалось записать " + quoted(path) + ": " +
                           ioProblem(error.number()) + ".");
    }
    // files[0] and files[1] match the table and page fields of SummaryFiles in that order.
    return {platform::pathInFolder(folder, files[0].name),
            platform::pathInFolder(folder, files[1].name)};
}

}  // namespace results
