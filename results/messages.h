#pragma once

#include <string>
#include <vector>

namespace results {

/// An input/output error number (platform::IoError) in words for the teacher: "нет доступа".
std::string ioProblem(int number);

/// Question numbers in increasing order as a short list: "3, 7, 13–25".
std::string numberList(const std::vector<int>& numbers);

}  // namespace results
