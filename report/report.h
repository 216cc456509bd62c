#pragma once

#include <string>

#include "testing/answer_sheet.h"
#include "testing/run_state.h"
#include "testing/test.h"

namespace report {

/// The report of `test` in Windows-1251, each line ending CR LF (31 lines for 25 questions): the
/// student and the percentage, the test's number, then the chosen and correct option of every
/// question as the sheet holds them now. A line break inside any text is written as a space, so
/// the report keeps its lines.
std::string buildReport(const exam::RunState& state, const exam::AnswerSheet& sheet,
                        const exam::Test& test);

/// Writes buildReport() to the file `path`, replacing it only by a complete report; throws
/// platform::IoError on failure, leaving an existing file as it was.
void writeReport(const std::string& path, const exam::RunState& state,
                 const exam::AnswerSheet& sheet, const exam::Test& test);

}  // namespace report
