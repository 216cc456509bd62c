/*
 * Runs the summary after a double-click or a drop. More than one argument is refused, none opens
 * the folder dialog, and one is taken as the folder. A browser that fails to open still gives
 * status 0, since the files were written.
 */
#include "results/desktop.h"

#include "results/summary.h"

namespace results {
namespace {

constexpr int Failure = 2;

}  // namespace

int runOnDesktop(Desktop& desktop, const std::vector<std::string>& arguments) {
    if (arguments.size() > 1) {
        desktop.showError("Перетащите на программу одну папку с отчётами, а не несколько.");
        return Failure;
    }
    const std::optional<std::string> folder =
        arguments.empty() ? desktop.chooseFolder() : arguments.front();
    // A cancelled dialog ends with status 0 and writes nothing.
    if (!folder) {
        return 0;
    }
    try {
        const SummaryFiles files = summariseFolder(*folder);
        if (!desktop.openPage(files.page)) {
            desktop.showError("Итоги записаны, но браузер не открылся: откройте файл «" +
                              files.page + "» сами.");
        }
        return 0;
    } catch (const SummaryError& error) {
        desktop.showError(error.what());
        return Failure;
    }
}

}  // namespace results
