#pragma once

// The tests' shapes as the build renders them from the sources (bank_tests.cpp in the build tree);
// only tests.cpp reads them.

#include <span>
#include <string_view>

#include "testing/test.h"

namespace bank::content {

/// The tests held, by number.
extern const std::span<const exam::Test> heldTests;

/// The topic of question k of every test, k from 1.
extern const std::span<const std::string_view> topics;

}  // namespace bank::content
