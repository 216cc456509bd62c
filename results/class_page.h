#pragma once

#include <string>

#include "results/class_folder.h"

namespace results {

/// "Итоги класса.html": one self-contained page in UTF-8, with no script and nothing fetched,
/// that re-lays itself out at any width from a phone's to a wide monitor's and prints on A4. For
/// each test taken: its students by result; a bar chart of each question's facility index, a
/// table a screen reader steps through; for each question, the most missed first, its picture
/// and figure as the student saw them, its text, facility and discrimination indices with what
/// item analysis flags, how many chose each option and the typical mistake behind each wrong one;
/// each student's answers in full. Then the class's share of right answers on each topic, test
/// by test; then the files that are not reports, with the reason.
std::string classPage(const ClassFolder& folder);

}  // namespace results
