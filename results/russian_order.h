#pragma once

#include <string_view>

namespace results {

/// Whether `a` comes before `b` in a Russian list of names: letters whatever their case, Ё beside
/// Е (after it), Cyrillic after Latin; texts equal so far by the shorter first, and texts equal
/// in that order by their bytes.
bool russianBefore(std::string_view a, std::string_view b);

}  // namespace results
