#pragma once

#include <string>
#include <vector>

#include "tools/bank/question_source.h"

namespace bank::source {

/// One test's source, read and checked.
struct TestSource {
    int number = 0;
    std::string folder;  ///< The source's folder, where its drawings and topics.txt are.
    std::vector<Question> questions;
    std::vector<std::string> topics;  ///< Of topics.txt: question k's topic is topics[k - 1].
};

/// The whole of a file's bytes; throws std::runtime_error naming the file when it cannot be read.
std::string readFile(const std::string& path);

/// Reads the test file at `path` (test1.txt … test5.txt) and checks it against the topics of
/// topics.txt beside it; throws SourceError.
TestSource readTest(const std::string& path);

}  // namespace bank::source
