#include "platform/win32/font.h"

#include <map>
#include <tuple>

namespace platform::win32 {

HFONT designFont(const Font& font) {
    static std::map<std::tuple<int, bool, bool>, HFONT> made;
    const auto key = std::make_tuple(font.px, font.bold, font.underline);
    if (auto found = made.find(key); found != made.end()) {
        return found->second;
    }
    LOGFONTW description{};
    description.lfHeight = -font.px;  // negative: the character height, without internal leading
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfUnderline = font.underline ? TRUE : FALSE;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(description.lfFaceName, L"MS Sans Serif", LF_FACESIZE);
    HFONT created = CreateFontIndirectW(&description);
    made.emplace(key, created);
    return created;
}

}  // namespace platform::win32
