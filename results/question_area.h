#pragma once

#include <string>

#include "testing/test.h"

namespace results {

/// Question k's area of `test` as the student saw it, for the class results page: the question's
/// picture and its figure, embedded as PNG data where the test window places them, each with its
/// text as the alternative; scaled down on a narrow screen and without the white under its
/// print. Empty for a question without a picture.
std::string questionArea(const exam::Test& test, int question);

}  // namespace results
