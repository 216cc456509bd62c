#include "platform/win32/font.h"

#include "platform/win32/dpi.h"

#include <map>
#include <tuple>

namespace platform::win32 {
namespace {

int CALLBACK faceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool hasCyrillic(const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = RUSSIAN_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, faceFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// The design's face where the system has it with Cyrillic letters (a Windows whose language for
// programs without Unicode is Russian), else the faces that replaced it, which have them.
const wchar_t* designFace() {
    static const wchar_t* const face = [] {
        for (const wchar_t* candidate : {L"MS Sans Serif", L"Microsoft Sans Serif", L"Tahoma"}) {
            if (hasCyrillic(candidate)) {
                return candidate;
            }
        }
        return L"MS Sans Serif";
    }();
    return face;
}

}  // namespace

HFONT designFont(const Font& font) {
    static std::map<std::tuple<int, bool, bool>, HFONT> made;
    const auto key = std::make_tuple(font.px, font.bold, font.underline);
    if (auto found = made.find(key); found != made.end()) {
        return found->second;
    }
    LOGFONTW description{};
    // Negative: the character height, without internal leading, at the screen's scale.
    description.lfHeight = -scaled(font.px);
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfUnderline = font.underline ? TRUE : FALSE;
    // Asked for by its letters, so that the font mapper never picks a face without Cyrillic,
    // whatever the system's language.
    description.lfCharSet = RUSSIAN_CHARSET;
    description.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(description.lfFaceName, designFace(), LF_FACESIZE);
    HFONT created = CreateFontIndirectW(&description);
    made.emplace(key, created);
    return created;
}

}  // namespace platform::win32
