#include "results/russian_order.h"

#include <algorithm>
#include <string>

#include "platform/cp1251.h"

namespace results {
namespace {

// Windows-1251 bytes: А..Я are 0xC0..0xDF, а..я 0xE0..0xFF, Ё 0xA8, ё 0xB8.
constexpr unsigned char CapitalA = 0xC0;
constexpr unsigned char SmallA = 0xE0;
constexpr unsigned char SmallIe = 0xE5;  // е
constexpr unsigned char CapitalYo = 0xA8;
constexpr unsigned char SmallYo = 0xB8;

// A letter's place in the order, twice its small letter's byte, ё just after е.
int orderKey(char c) {
    auto byte = static_cast<unsigned char>(c);
    if (byte == CapitalYo || byte == SmallYo) {
        return 2 * SmallIe + 1;
    }
    if (byte >= 'A' && byte <= 'Z') {
        byte = static_cast<unsigned char>(byte - 'A' + 'a');
    } else if (byte >= CapitalA && byte < SmallA) {
        byte = static_cast<unsigned char>(byte - CapitalA + SmallA);
    }
    return 2 * byte;
}

}  // namespace

bool russianBefore(std::string_view a, std::string_view b) {
    // Names come from reports in Windows-1251, where Russian letters are single bytes.
    const std::string left = platform::toCp1251(a);
    const std::string right = platform::toCp1251(b);
    const auto keyLess = [](char x, char y) { return orderKey(x) < orderKey(y); };
    if (std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                     keyLess)) {
        return true;
    }
    if (std::lexicographical_compare(right.begin(), right.end(), left.begin(), left.end(),
                                     keyLess)) {
        return false;
    }
    return a < b;
}

}  // namespace results
