/*
 * Checks the UTF-8 to Windows-1251 conversions in platform: a table of fixed rows for toCp1251, a
 * sweep of all 256 bytes against the operating system's own converter, the filter enteredText
 * applies to typed text, and the round trip through fromCp1251. The sweep decodes each byte with
 * the system (MultiByteToWideChar on Windows, iconv elsewhere) and expects toCp1251 to give that
 * one byte back. The rows fix how bad input becomes question marks: a well-formed character
 * outside the code page gives one, as does a sequence cut short, while each byte of an overlong
 * form, a surrogate or a code point past the last gives its own.
 */
#include "platform/cp1251.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <string>

#include "tests/support/row_name.h"

namespace {

// One table row: name labels it, utf8 is the input and cp1251 the exact bytes toCp1251 must
// return.
struct Conversion {
    const char* name;
    std::string utf8;
    std::string cp1251;
};

class Cp1251Conversion : public testing::TestWithParam<Conversion> {};

TEST_P(Cp1251Conversion, GivesTheCodePageBytes) {
    EXPECT_EQ(platform::toCp1251(GetParam().utf8), GetParam().cp1251);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Cp1251Conversion,
    testing::Values(
        Conversion{"AsciiUnchanged", "Az 09~!\t\r\n", "Az 09~!\t\r\n"},
        Conversion{"CapitalsAToYa", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
                   "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
                   "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF"},
        Conversion{"SmallAToYa", "абвгдежзийклмнопрстуфхцчшщъыьэюя",
                   "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
                   "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF"},
        Conversion{"YoCapitalAndSmall", "Ёё", "\xA8\xB8"},
        Conversion{"NumeroSign", "№5",
                   "\xB9"
                   "5"},
        Conversion{"EuroSign", "€", "\x88"},
        Conversion{"OtherSlavicLetters", "ЂђЃѓЉљЊњЌќЋћЏџЎўЈјҐґЄєІіЇїЅѕ",
                   "\x80\x90\x81\x83\x8A\x9A\x8C\x9C\x8D\x9D\x8E\x9E\x8F\x9F\xA1\xA2\xA3\xBC\xA5"
                   "\xB4\xAA\xBA\xB2\xB3\xAF\xBF\xBD\xBE"},
        Conversion{"Punctuation", "‚„…†‡‰‹›‘’“”•–—™«»",
                   "\x82\x84\x85\x86\x87\x89\x8B\x9B\x91\x92"
                   "\x93\x94\x95\x96\x97\x99\xAB\xBB"},
        Conversion{"LatinOneSigns", "\u00A0¤¦§©¬\u00AD®°±µ¶·",
                   "\xA0\xA4\xA6\xA7\xA9\xAC\xAD\xAE\xB0\xB1\xB5\xB6\xB7"},
        Conversion{"CheckMarkOutside", "✓", "?"}, Conversion{"EmojiIsOneCharacter", "😀!", "?!"},
        Conversion{"EachCjkCharacter", "中文", "??"},
        Conversion{"LatinLettersOutside", "Zoë ß", "Zo? ?"},
        Conversion{"ControlOfTheUndefinedByte", "\xC2\x98", "?"},
        Conversion{"LoneContinuationByte",
                   "\x80"
                   "a",
                   "?a"},
        Conversion{"TruncatedAtTheEnd", "я\xD1", "\xFF?"},
        Conversion{"TruncatedBeforeAscii",
                   "\xF0\x9F\x98"
                   "a",
                   "?a"},
        Conversion{"OverlongSlash", "\xC0\xAF", "??"},
        Conversion{"OverlongThreeBytes", "\xE0\x80\xAF", "???"},
        Conversion{"Surrogate", "\xED\xA0\x80", "???"},
        Conversion{"PastLastCodePoint", "\xF4\x90\x80\x80", "????"},
        Conversion{"ByteNeverInUtf8", "\xFF", "?"}),
    RowName());

#ifdef _WIN32
// An independent decoder: the system's own code page 1251, which is the program's ANSI code page
// on a Russian Windows.
std::string fromCp1251(unsigned char byte) {
    const char in[1] = {static_cast<char>(byte)};
    wchar_t wide[2] = {};
    // With MB_ERR_INVALID_CHARS an unmappable byte makes the call return 0, which leaves size 0
    // below and an empty result, the sweep's mark of an undefined byte.
    const int length = MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, in, 1, wide, 2);
    // The system's table fills the code page's one undefined byte with the control U+0098.
    if (byte == 0x98 && wide[0] == 0x98) {
        return {};
    }
    char out[8] = {};
    // out has room for the UTF-8 form of any one decoded character.
    const int size = length > 0 ? WideCharToMultiByte(CP_UTF8, 0, wide, length, out, sizeof out,
                                                      nullptr, nullptr)
                                : 0;
    return std::string(out, static_cast<std::size_t>(size));
}
#else
// An independent decoder: the system's converter from Windows-1251 to UTF-8.
std::string fromCp1251(unsigned char byte) {
    // The converter is opened and closed for each byte; a failed iconv gives an empty string,
    // which the sweep counts as undefined.
    iconv_t converter = iconv_open("UTF-8", "CP1251");
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const bool ok = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1);
    iconv_close(converter);
    // On success outPtr has moved past the written bytes, so out to outPtr is exactly the
    // character's UTF-8.
    return ok ? std::string(out, outPtr) : std::string();
}
#endif

TEST(Cp1251, EveryByteOfTheCodePageComesBackFromItsCharacter) {
#ifndef _WIN32
    // Checked up front so a system without Windows-1251 fails with this message instead of every
    // byte decoding empty and only the count failing.
    const iconv_t converter = iconv_open("UTF-8", "CP1251");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1)) << "the system has no Windows-1251";
    iconv_close(converter);
#endif
    int defined = 0;
    for (int byte = 0; byte <= 0xFF; ++byte) {
        // Byte 0 decodes to a one-byte string holding NUL, not an empty one, so it is counted and
        // checked like the rest.
        const std::string character = fromCp1251(static_cast<unsigned char>(byte));
        if (character.empty()) {
            continue;
        }
        ++defined;
        EXPECT_EQ(platform::toCp1251(character), std::string(1, static_cast<char>(byte)))
            << "byte 0x" << std::hex << byte;
    }
    // Only 0x98 is left undefined by the code page.
    EXPECT_EQ(defined, 255);
}

}  // namespace

namespace {

TEST(EnteredText, KeepsWhatTheCodePageHoldsAndNoControlCharacters) {
    // The NUL row builds its input with an explicit length of 4 (the digit, the NUL and the two
    // bytes of А), since a literal would end at the NUL; in the last row a lead byte followed by
    // '(' gives one '?' and keeps the '('.
    const struct {
        const char* behaviour;
        std::string typed;
        std::string kept;
    } rows[] = {
        {"Cyrillic and the code page's signs stay", "Иванов Ёжик №5 «А» € —",
         "Иванов Ёжик №5 «А» € —"},
        {"an emoji is one question mark", "Петя😀", "Петя?"},
        {"Chinese letters", "中文", "??"},
        {"a combining accent", "Е\u0301лка", "Е?лка"},
        {"a right-to-left override shows as what it is", "\u202EИванов", "?Иванов"},
        {"tabs, line breaks, escapes and DEL are dropped", "Ива\tнов\r\n\x1b[1m\x7F", "Иванов[1m"},
        {"a NUL too", std::string("9\0А", 4), "9А"},
        {"ill-formed UTF-8 is one question mark", "a\xC3(b", "a?(b"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(platform::enteredText(row.typed), row.kept) << row.behaviour;
    }
}

// Every byte but 0x98 must survive fromCp1251 then toCp1251 unchanged; 0x98 is left out because it
// decodes to U+FFFD, a character outside the code page.
TEST(Cp1251, DecodesEveryByteItEncodes) {
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        if (byte != 0x98) {
            EXPECT_EQ(platform::toCp1251(platform::fromCp1251(one)), one) << byte;
        }
    }
    EXPECT_EQ(platform::fromCp1251("\x98"), "\uFFFD") << "the one undefined byte";
}

}  // namespace
