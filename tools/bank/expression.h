#pragma once

#include <functional>
#include <string_view>

namespace bank::source {

/// A formula of one variable, as a teacher writes it in a figure: numbers with a decimal comma or
/// point, the variable, π, + − · * / ^, brackets and sin, cos, sqrt (√), exp.
using Function = std::function<double(double)>;

/// Parses `text` as a formula of `variable`; throws std::invalid_argument naming what is wrong.
Function parseFunction(std::string_view text, std::string_view variable);

/// Parses a number with a decimal comma or point and an optional minus (- or −); throws
/// std::invalid_argument when `text` is not a number.
double parseNumber(std::string_view text);

}  // namespace bank::source
