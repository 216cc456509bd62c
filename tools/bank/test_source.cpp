/*
 * Reads one test file and the topics.txt in the same folder, then checks the questions against the
 * topics. The name is checked before any reading, so a wrong file name fails first. Without a '/'
 * in the path, the folder is ".".
 */
#include "tools/bank/test_source.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bank::source {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TestSource readTest(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    TestSource test;
    test.number = testNumberOf(path);
    test.folder = slash == std::string::npos ? "." : path.substr(0, slash);
    test.questions = parseQuestions(readFile(path));
    test.topics = parseTopics(readFile(test.folder + "/topics.txt"));
    checkTest(test.number, test.questions, test.topics);
    return test;
}

}  // namespace bank::source
