#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "report/reader.h"

namespace results {

/// The summary's two files, written into the class's folder.
inline constexpr std::string_view TableFileName = "Итоги класса.csv";
inline constexpr std::string_view PageFileName = "Итоги класса.html";

/// Files larger than this are not read: a report, even with every field of the details window
/// filled to its limit, is far smaller.
inline constexpr std::size_t MaxReportBytes = 4u << 20;

/// One student's report in the folder.
struct StudentReport {
    std::string fileName;  ///< As shown: platform::visibleText() of the name.
    report::ReadReport report;
    int correct = 0;  ///< Rows whose Chosen text is the key's option.
};

/// An entry of the folder that is not a report, and why (worded for the teacher): a file, a
/// symbolic link (never followed), a pipe, a socket or a device; folders are left alone.
struct OtherFile {
    std::string fileName;
    std::string reason;
};

/// What a folder holds: its reports by student name (those without one last), its other files
/// by file name.
struct ClassFolder {
    std::vector<StudentReport> reports;
    std::vector<OtherFile> others;
};

/// The numbers of the tests the folder has reports of, in order.
std::vector<int> takenTests(const ClassFolder& folder);

/// The folder's reports of test number `test`, in the folder's order.
std::vector<StudentReport> reportsOf(const ClassFolder& folder, int test);

/// Reads every regular file of `folder` as a report of one of the program's tests, leaving out
/// the summary's own two files; every other entry but a folder is one of the others, as is a file
/// that cannot be read. Throws platform::IoError when the folder cannot be listed.
ClassFolder readClassFolder(const std::string& folder);

/// The name and the class as the report gives them, without the spaces around them.
std::string_view shownName(const StudentReport& student);
std::string_view shownClass(const StudentReport& student);

/// Why a report was flagged as edited after the test, for the teacher; empty when it was not.
std::string editNote(const StudentReport& student);

}  // namespace results
