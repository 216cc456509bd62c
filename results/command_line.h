#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace results {

/// ege-results on a command line: `ege-results FOLDER` writes the summary into FOLDER and prints
/// the two files' paths, one a line; `--help` prints how to use it. Returns the exit status: 0,
/// or 2 after one line on `err` for a bad argument or a folder that cannot be read or written.
int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace results
