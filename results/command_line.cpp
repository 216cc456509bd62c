/*
 * Turns a command line into one summary run and an exit status. Help, an unknown option or a wrong
 * folder count decide the result before any file is touched; only then does summariseFolder read
 * the folder and write both files, whose paths go to out, the table's first. A SummaryError
 * becomes one prefixed line on err and status 2.
 */
#include "results/command_line.h"

#include "results/summary.h"

namespace results {
namespace {

constexpr int Failure = 2;

constexpr const char* Usage =
    "Использование: ege-results ПАПКА\n"
    "\n"
    "Читает отчёты учеников, которые сохраняет ege-physics, в ПАПКЕ и записывает в неё\n"
    "«Итоги класса.csv» (таблицу для Excel и LibreOffice Calc) и «Итоги класса.html»\n"
    "(страницу для браузера и печати на A4), затем печатает пути к обоим файлам.\n"
    "Файлы папки, которые не являются отчётами, перечислены на странице с причиной.\n"
    "\n"
    "Код выхода: 0 — итоги записаны; 2 — неверный аргумент, папку нельзя прочитать\n"
    "или в неё нельзя записать.\n";

int fail(std::ostream& err, const std::string& line) {
    err << "ege-results: " << line << "\n";
    return Failure;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    std::vector<std::string> folders;
    // Options count only before "--"; after it any argument, even "-x", is a folder. A lone "-" is
    // always taken as a folder.
    bool options = true;
    for (const std::string& argument : arguments) {
        // Arguments are handled in order, so help wins only when no unknown option comes before
        // it: "-x -h" fails.
        if (options && (argument == "--help" || argument == "-h")) {
            out << Usage;
            return 0;
        }
        if (options && argument == "--") {
            options = false;
        } else if (options && argument.starts_with('-') && argument != "-") {
            return fail(err, "неизвестный параметр «" + argument + "» (см. ege-results --help)");
        } else {
            folders.push_back(argument);
        }
    }
    // No folder and two folders fail alike, before anything is read.
    if (folders.size() != 1) {
        return fail(err,
                    "укажите одну папку с отчётами: ege-results ПАПКА (см. ege-results --help)");
    }
    try {
        const SummaryFiles files = summariseFolder(folders.front());
        out << files.table << "\n" << files.page << "\n";
        return 0;
    } catch (const SummaryError& error) {
        return fail(err, error.what());
    }
}

}  // namespace results
