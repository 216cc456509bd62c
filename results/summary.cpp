#include "results/summary.h"

#include <string_view>

#include "platform/file_output.h"
#include "platform/folder_input.h"
#include "platform/io_error.h"
#include "results/class_folder.h"
#include "results/class_page.h"
#include "results/class_table.h"
#include "results/messages.h"

namespace results {
namespace {

std::string quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

ClassFolder readFolder(const std::string& folder) {
    try {
        return readClassFolder(folder);
    } catch (const platform::IoError& error) {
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

std::string write(const std::string& folder, std::string_view name, const std::string& bytes) {
    const std::string path = platform::pathInFolder(folder, std::string(name));
    try {
        platform::replaceFile(path, bytes);
    } catch (const platform::IoError& error) {
        throw SummaryError("Не удалось записать " + quoted(path) + ": " +
                           ioProblem(error.number()) + ".");
    }
    return path;
}

}  // namespace

SummaryFiles summariseFolder(const std::string& folder) {
    const ClassFolder read = readFolder(folder);
    SummaryFiles files;
    files.table = write(folder, TableFileName, classTable(read));
    files.page = write(folder, PageFileName, classPage(read));
    return files;
}

}  // namespace results
