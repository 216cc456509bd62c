#pragma once

#include <stdexcept>
#include <string>

namespace results {

/// Why no summary was written, in one sentence for the teacher ("Папка «…» не найдена.").
class SummaryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The paths of the two files written.
struct SummaryFiles {
    std::string table;
    std::string page;
};

/// Reads the reports in `folder` and writes "Итоги класса.csv" and "Итоги класса.html" into it,
/// each replacing an earlier one only by a complete file. Throws SummaryError when the folder
/// cannot be read or a file cannot be written.
SummaryFiles summariseFolder(const std::string& folder);

}  // namespace results
