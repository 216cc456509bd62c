#pragma once

#include <span>
#include <string_view>

#include "testing/test.h"

namespace bank {

/// The tests the program holds, by number from test 1: each as the build renders it from its
/// source (data/test1.txt …), its key and its figures.
std::span<const exam::Test> tests();

/// Test number `number`; null when the program holds none such.
const exam::Test* findTest(int number);

/// Test 1, the one the test window shows from the start.
const exam::Test& firstTest();

/// The most questions a test has: the windows hold a row of options and answers for each.
int mostQuestions();

/// The topic of question k of every test (data/topics.txt), UTF-8; empty for any other k.
std::string_view topic(int question);

}  // namespace bank
