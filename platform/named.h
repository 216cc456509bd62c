#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// The value of a map's entry with this name; throws std::out_of_range naming what is missing
/// ("no control Edit51"), so that a misspelt design name says what it is.
template <class Map>
auto& namedEntry(Map& map, std::string_view name, std::string_view what) {
    const auto found = map.find(name);
    if (found == map.end()) {
        throw std::out_of_range("no " + std::string(what) + " " + std::string(name));
    }
    return found->second;
}

}  // namespace platform
