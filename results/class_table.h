#pragma once

#include <string>

#include "results/class_folder.h"

namespace results {

/// "Итоги класса.csv": a header row, then one row per report in the folder's order (file, name,
/// class, test, percentage, right answers, the Chosen texts as written, a note on edits). UTF-8
/// with a byte-order mark, ";" between fields and CR LF line ends, as Excel with a Russian locale
/// and LibreOffice Calc open it on a double-click. A text that a spreadsheet would take for a
/// formula
/// ("=…", "+…", "-…", "@…") is written after an apostrophe, so that it stays a text.
std::string classTable(const ClassFolder& folder);

}  // namespace results
