#include "platform/application_title.h"

#include <filesystem>

#include "platform/utf8.h"

namespace platform {
namespace {

// Case mapping of the letters a file name of this program can hold: Latin and Cyrillic.
char32_t toLower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'Я')) {
        return c + 0x20;
    }
    if (c >= U'Ѐ' && c <= U'Џ') {
        return c + 0x50;
    }
    return c;
}

// Lowers one character if it is a two-byte sequence or ASCII, the only forms the mapped letters
// take.
void appendLowered(std::string& out, std::string_view character) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    if (character.size() == 1) {
        out += static_cast<char>(toLower(byte(0)));
        return;
    }
    if (character.size() != 2 || (byte(1) & 0xC0) != 0x80) {
        out += character;
        return;
    }
    const char32_t mapped = toLower(((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu));
    out += static_cast<char>(0xC0 | (mapped >> 6));
    out += static_cast<char>(0x80 | (mapped & 0x3F));
}

}  // namespace

std::string applicationTitle(std::string_view executablePath) {
    const std::u8string stem =
        std::filesystem::path(std::u8string(executablePath.begin(), executablePath.end()))
            .stem()
            .u8string();
    const std::string name(stem.begin(), stem.end());
    std::string title;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t length =
            std::min(utf8SequenceLength(static_cast<unsigned char>(name[i])), name.size() - i);
        if (i == 0) {
            title += name.substr(0, length);  // the first letter stays as it is
        } else {
            appendLowered(title, std::string_view(name).substr(i, length));
        }
        i += length;
    }
    return title;
}

}  // namespace platform
