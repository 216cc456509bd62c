#pragma once

#include <array>

#include "testing/test.h"

namespace exam {

/// The correct option (1 to 4) of each question of test 1 as the program's design gives them,
/// questions 1 to 25 in order: the build checks test 1's source against it.
inline constexpr std::array<int, 25> AnswerKey = {
    4, 2, 3, 3, 2,  //
    3, 3, 1, 2, 4,  //
    2, 4, 1, 2, 3,  //
    1, 1, 2, 2, 4,  //
    2, 3, 3, 1, 1,  //
};

}  // namespace exam
