#pragma once

#include <string>

#include "results/class_folder.h"

namespace results {

/// "Итоги класса.csv": a header row, then one row per report in the page's order, test by test
/// and in each by result (place, file, name, class, test, percentage, right answers, the Chosen
/// texts as written, a note on edits). UTF-8 with a byte-order mark, ";" between fields and CR LF
/// line ends, as Excel with a Russian locale and LibreOffice Calc open it on a double-click; a
/// field holding a comma, a semicolon, a quote, a tab or a line break is quoted, so that any of
/// the separators an importer offers leaves it whole. A text the student typed that a
/// spreadsheet would take for a formula ("=…", "+…", "-…", "@…") is written after an apostrophe,
/// so that it stays a text; the file's name is written as it is.
std::string classTable(const ClassFolder& folder);

}  // namespace results
