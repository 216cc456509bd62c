#pragma once

#include <string>

namespace testsupport {

/// What a screen reader reads of a window or a control.
struct Spoken {
    std::string name;
    std::string description;
};

}  // namespace testsupport
