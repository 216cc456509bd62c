#pragma once

#include <string>
#include <string_view>

namespace results {

/// `text` as HTML text, in an element or an attribute's quotes: its letters and signs kept as
/// they are, so that a name or a file cannot forge the page's own markup.
std::string escaped(std::string_view text);

}  // namespace results
