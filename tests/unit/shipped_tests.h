#pragma once

#include <stdexcept>
#include <string>

#include "data/tests.h"

namespace testsupport {

/// Test number `number` as the program holds it; throws when the program lacks it.
inline const exam::Test& shippedTest(int number) {
    if (const exam::Test* test = bank::findTest(number)) {
        return *test;
    }
    throw std::logic_error("the program holds no test " + std::to_string(number));
}

}  // namespace testsupport
