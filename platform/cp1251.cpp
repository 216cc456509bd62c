#include "platform/cp1251.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace platform {
namespace {

constexpr char Unmappable = '?';
constexpr char32_t Invalid = 0xFFFFFFFF;
constexpr std::string_view Replacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// The characters of bytes 0x80 to 0xBF; 0 marks 0x98, which the code page leaves undefined.
constexpr std::array<char16_t, 64> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
};

// А..я are contiguous in both: U+0410..U+044F are bytes 0xC0..0xFF.
constexpr char32_t CyrillicA = 0x0410;
constexpr char32_t CyrillicYa = 0x044F;

char encode(char32_t code) {
    if (code < 0x80) {
        return static_cast<char>(code);
    }
    if (code >= CyrillicA && code <= CyrillicYa) {
        return static_cast<char>(0xC0 + (code - CyrillicA));
    }
    // Here code >= 0x80, so the 0 of the undefined byte never matches.
    for (std::size_t i = 0; i < UpperHalf.size(); ++i) {
        if (UpperHalf[i] == code) {
            return static_cast<char>(0x80 + i);
        }
    }
    return Unmappable;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isNonAscii(char byte) {
    return static_cast<unsigned char>(byte) >= 0x80;
}

// Decodes one character at `pos` and moves past it. An ill-formed sequence yields Invalid and is
// skipped as its longest well-formed start (at least one byte), so one "?" stands for it.
char32_t decodeNext(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return Invalid;
    }
    for (int i = 1; i < length; ++i) {
        if (pos >= text.size()) {
            return Invalid;
        }
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (!isContinuation(byte) || (i == 1 && (byte < low || byte > high))) {
            return Invalid;
        }
        code = (code << 6) | (byte & 0x3F);
        ++pos;
    }
    return code;
}

// A character that changes how the text around it is shown, or is not shown at all.
bool isHiddenControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E ||
           code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

char32_t decode(unsigned char byte) {
    if (byte < 0x80) {
        return byte;
    }
    if (byte >= 0xC0) {
        return CyrillicA + (byte - 0xC0);
    }
    return UpperHalf[byte - 0x80];
}

}  // namespace

std::string fromCp1251(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const char32_t code = decode(static_cast<unsigned char>(byte));
        if (code == 0 && byte != '\0') {
            utf8.append(Replacement);  // for the one undefined byte
        } else {
            appendUtf8(utf8, code);
        }
    }
    return utf8;
}

std::string visibleText(std::string_view bytes) {
    std::string shown;
    shown.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t start = pos;
        const char32_t code = decodeNext(bytes, pos);
        char mark[32];
        if (code == Invalid) {
            for (std::size_t i = start; i < pos; ++i) {
                std::snprintf(mark, sizeof mark, "‹0x%02X›", static_cast<unsigned char>(bytes[i]));
                shown += mark;
            }
        } else if (isHiddenControl(code)) {
            std::snprintf(mark, sizeof mark, "‹U+%04X›", static_cast<unsigned>(code));
            shown += mark;
        } else {
            shown.append(bytes.substr(start, pos - start));
        }
    }
    return shown;
}

std::string enteredText(std::string_view typed) {
    std::string bytes = toCp1251(typed);
    std::erase_if(bytes, [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return code < 0x20 || code == 0x7F;
    });
    return fromCp1251(bytes);
}

std::string toCp1251(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // ASCII, most of any text here, is the same bytes in both: copy it a run at a time.
        const auto run = std::find_if(utf8.begin() + pos, utf8.end(), isNonAscii) - utf8.begin();
        bytes.append(utf8.substr(pos, run - pos));
        pos = run;
        if (pos < utf8.size()) {
            const char32_t code = decodeNext(utf8, pos);
            bytes.push_back(code == Invalid ? Unmappable : encode(code));
        }
    }
    return bytes;
}

}  // namespace platform
