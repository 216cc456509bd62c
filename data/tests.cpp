/*
 * Answers questions about the tests held in the build's rendered content. tests() exposes them as
 * a span, and findTest searches that span by number. firstTest and mostQuestions build on those
 * two, while topic maps a question number from 1 onto the shared topic list.
 */
#include "data/tests.h"

#include <algorithm>
#include <stdexcept>

#include "data/tests_content.h"

namespace bank {

std::span<const exam::Test> tests() {
    return content::heldTests;
}

const exam::Test* findTest(int number) {
    const auto found =
        std::find_if(tests().begin(), tests().end(),
                     [number](const exam::Test& test) { return test.number == number; });
    return found == tests().end() ? nullptr : &*found;
}

const exam::Test& firstTest() {
    if (const exam::Test* first = findTest(1)) {
        return *first;
    }
    // A missing test 1 is an error rather than a null, so callers may rely on a reference.
    throw std::logic_error("the question bank holds no test 1");
}

int mostQuestions() {
    int most = 0;
    for (const exam::Test& test : tests()) {
        most = std::max(most, test.questionCount());
    }
    return most;
}

std::string_view topic(int question) {
    // Question 0, or one past the list's end, yields an empty view instead of indexing out of
    // range.
    return question >= 1 && question <= static_cast<int>(content::topics.size())
               ? content::topics[static_cast<std::size_t>(question - 1)]
               : std::string_view();
}

}  // namespace bank
