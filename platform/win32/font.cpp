#include "platform/win32/font.h"

#include "platform/win32/dpi.h"

#include <algorithm>
#include <map>
#include <string>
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

HFONT fontOf(const Font& font, const wchar_t* face) {
    static std::map<std::tuple<int, bool, bool, std::wstring>, HFONT> made;
    const auto key = std::make_tuple(font.px, font.bold, font.underline, std::wstring(face));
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
    lstrcpynW(description.lfFaceName, face, LF_FACESIZE);
    HFONT created = CreateFontIndirectW(&description);
    made.emplace(key, created);
    return created;
}

// Whether the font draws every character of the text with a glyph of its own: the system draws a
// box for a missing one.
bool drawsAll(HFONT font, const std::wstring& text) {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    std::wstring glyphs(text.size(), L'\0');
    const bool all = GetGlyphIndicesW(screen, text.c_str(), static_cast<int>(text.size()),
                                      reinterpret_cast<WORD*>(glyphs.data()),
                                      GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR &&
                     glyphs.find(static_cast<wchar_t>(0xFFFF)) == std::wstring::npos;
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return all;
}

// Whether the text has a sign beyond the letters and punctuation that every face of the design
// has (arrows, geometric shapes and the like).
bool hasSigns(const std::wstring& text) {
    return std::any_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0x2190; });
}

}  // namespace

HFONT designFont(const Font& font, const std::wstring& caption) {
    HFONT design = fontOf(font, designFace());
    if (!hasSigns(caption) || drawsAll(design, caption)) {
        return design;
    }
    // A sign the design's face lacks (the arrows of "◀ Назад"): a face of the system that has it
    // with the Cyrillic letters, where there is one.
    for (const wchar_t* face :
         {L"Segoe UI", L"Segoe UI Symbol", L"Arial Unicode MS", L"DejaVu Sans"}) {
        HFONT candidate = fontOf(font, face);
        if (drawsAll(candidate, caption)) {
            return candidate;
        }
    }
    return design;
}

}  // namespace platform::win32
