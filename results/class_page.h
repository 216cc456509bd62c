#pragma once

#include <string>

#include "results/class_folder.h"

namespace results {

/// "Итоги класса.html": one self-contained page in UTF-8, with no script and nothing fetched,
/// printable on A4. For each test taken: its students by result; a bar chart of each question's
/// facility index in inline SVG; for each question, the most missed first, its text, facility
/// and discrimination indices, how many chose each option and the typical mistake behind each
/// wrong one. Then the class's share of right answers on each topic, test by test; then the files
/// that are not reports, with the reason.
std::string classPage(const ClassFolder& folder);

}  // namespace results
