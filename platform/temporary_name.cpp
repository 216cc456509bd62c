/*
 * Builds and parses the hidden names of temporary files. temporaryFileName() writes the owner's
 * process number in decimal, then the host tag and a unique value in hexadecimal, between Prefix
 * and Suffix. temporaryFileOwner() reverses that and accepts a name only when all three fields
 * parse in full. hostTag() gives the host field a hash that stays the same from one run to the
 * next.
 */
#include "platform/temporary_name.h"

#include <charconv>
#include <cstdio>

namespace platform {
namespace {

constexpr std::string_view Prefix = ".ege-physics-";
constexpr std::string_view Suffix = ".tmp";

// The whole of `text` as a number in `base`.
template <class Number>
std::optional<Number> number(std::string_view text, int base) {
    Number value{};
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // An empty field and any trailing text are refused. For "12x", from_chars stops at 'x', so
    // `last` falls short of the end.
    if (text.empty() || error != std::errc() || last != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string temporaryFileName(const TemporaryOwner& owner, unsigned long long unique) {
    // snprintf cuts the text at the buffer's end rather than writing past it.
    char name[80];
    std::snprintf(name, sizeof name, ".ege-physics-%lu-%08x-%llx.tmp", owner.process, owner.host,
                  unique);
    return name;
}

std::optional<TemporaryOwner> temporaryFileOwner(std::string_view name) {
    if (!name.starts_with(Prefix) || !name.ends_with(Suffix)) {
        return std::nullopt;
    }
    name.remove_prefix(Prefix.size());
    name.remove_suffix(Suffix.size());
    const std::size_t first = name.find('-');
    // When no first '-' exists, first + 1 wraps npos to 0 and the search still runs; the npos test
    // below refuses the name either way.
    const std::size_t second = name.find('-', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) {
        return std::nullopt;
    }
    const auto process = number<unsigned long>(name.substr(0, first), 10);
    const auto host = number<unsigned>(name.substr(first + 1, second - first - 1), 16);
    // UNIQUE is parsed only to check the name's form and does not go into the owner.
    const auto unique = number<unsigned long long>(name.substr(second + 1), 16);
    if (!process || !host || !unique) {
        return std::nullopt;
    }
    return TemporaryOwner{*process, *host};
}

unsigned hostTag(std::string_view hostName) {
    // FNV-1a: stable across runs and builds, which std::hash need not be.
    unsigned hash = 2166136261u;
    for (const char c : hostName) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

}  // namespace platform
