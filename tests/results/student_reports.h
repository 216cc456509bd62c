#pragma once

#include <stdexcept>
#include <string>

#include "data/tests.h"
#include "results/class_folder.h"

namespace testsupport {

/// A report of test number `test`, as the program holds it, named `name` in file `file`: every
/// Chosen text empty, the test's key in the Correct column.
inline results::StudentReport blankReport(std::string file, std::string name, int test = 1) {
    const exam::Test* held = bank::findTest(test);
    if (held == nullptr) {
        throw std::logic_error("the program holds no test " + std::to_string(test));
    }
    results::StudentReport student{std::move(file), {}, 0};
    student.report.test = *held;
    student.report.name = std::move(name);
    student.report.chosen.resize(static_cast<std::size_t>(held->questionCount()));
    for (int k = 1; k <= held->questionCount(); ++k) {
        student.report.correct.push_back(std::to_string(held->correctOption(k)));
    }
    return student;
}

}  // namespace testsupport
