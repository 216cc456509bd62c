#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

/// Where a control's drawing lies: what it paints into a surface larger than itself, what the
/// screen shows of it, and a picture of a window for looking at it.
namespace testsupport::win32 {

/// 32-bit pixels, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;

    std::uint32_t at(int x, int y) const {
        return rgb[static_cast<std::size_t>(y) * width + x] & 0xFFFFFF;
    }
};

/// Pixels drawn into a memory surface by `draw`, which gets the surface's device context.
template <class Draw>
Pixels drawnPixels(int width, int height, Draw draw) {
    Pixels pixels{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    draw(memory, screen);
    GdiFlush();
    std::copy_n(static_cast<const std::uint32_t*>(bits), pixels.rgb.size(), pixels.rgb.begin());
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

/// What the screen shows in a rectangle of it.
inline Pixels screenPixels(const RECT& place) {
    return drawnPixels(place.right - place.left, place.bottom - place.top,
                       [&](HDC memory, HDC screen) {
                           BitBlt(memory, 0, 0, place.right - place.left, place.bottom - place.top,
                                  screen, place.left, place.top, SRCCOPY);
                       });
}

/// A colour no control paints: what is left of it is what a control left untouched.
inline constexpr std::uint32_t Untouched = 0xFF00FF;

/// What a control paints of itself (WM_PRINTCLIENT) into a surface `margin` pixels larger on
/// every side, with nothing cut off at its edges; the rest is Untouched.
inline Pixels paintedWithMargin(HWND control, int margin) {
    RECT client{};
    GetClientRect(control, &client);
    return drawnPixels(client.right + 2 * margin, client.bottom + 2 * margin, [&](HDC memory, HDC) {
        const HBRUSH untouched = CreateSolidBrush(RGB(0xFF, 0x00, 0xFF));
        const RECT all{0, 0, client.right + 2 * margin, client.bottom + 2 * margin};
        FillRect(memory, &all, untouched);
        DeleteObject(untouched);
        SetViewportOrgEx(memory, margin, margin, nullptr);
        SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory),
                     PRF_CLIENT | PRF_ERASEBKGND);
    });
}

/// How many pixels of `area` differ from `background`: the pixels a text's letters touch.
inline int touched(const Pixels& pixels, std::uint32_t background, const RECT& area) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            count += pixels.at(x, y) != background;
        }
    }
    return count;
}

/// How many pixels a text touches drawn in black on one line in `font` over `background`,
/// nothing cut off.
inline int touchedByOneLine(HFONT font, const std::wstring& text, std::uint32_t background) {
    SIZE extent{};
    TEXTMETRICW metrics{};
    const Pixels probe = drawnPixels(1, 1, [&](HDC memory, HDC) {
        SelectObject(memory, font);
        GetTextExtentPoint32W(memory, text.c_str(), static_cast<int>(text.size()), &extent);
        GetTextMetricsW(memory, &metrics);
    });
    const int margin = 2 * metrics.tmHeight;
    const RECT all{0, 0, 2 * extent.cx + 2 * margin, metrics.tmHeight + 2 * margin};
    const Pixels line = drawnPixels(all.right, all.bottom, [&](HDC memory, HDC) {
        const HBRUSH brush = CreateSolidBrush(
            RGB(background >> 16 & 0xFF, background >> 8 & 0xFF, background & 0xFF));
        FillRect(memory, &all, brush);
        DeleteObject(brush);
        SelectObject(memory, font);
        SetBkMode(memory, TRANSPARENT);
        TextOutW(memory, margin, margin, text.c_str(), static_cast<int>(text.size()));
    });
    return touched(line, background, all);
}

/// The colour most pixels have: a text's background.
inline std::uint32_t mostCommon(const Pixels& pixels) {
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t pixel : pixels.rgb) {
        ++counts[pixel & 0xFFFFFF];
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

/// Checks that a text control shows its whole text. On the screen, its letters touch as many
/// pixels as they do drawn on one line where nothing cuts them (a letter cut at an edge touches
/// fewer; retried while the screen catches up). And painted into a larger surface, nothing it
/// draws falls outside its edges, where the screen would cut it.
inline void expectWholeTextDrawn(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), int(text.size()))));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    RECT place{};
    GetWindowRect(control, &place);
    const RECT area{0, 0, place.right - place.left, place.bottom - place.top};
    int shown = 0;
    int whole = 1;
    for (int attempt = 0; attempt < 20 && shown < whole; ++attempt, Sleep(50)) {
        const Pixels screen = screenPixels(place);
        const std::uint32_t background = mostCommon(screen);
        shown = touched(screen, background, area);
        whole = touchedByOneLine(font, text, background);
    }
    EXPECT_GE(shown, whole) << "letters are cut off at the control's edges";

    constexpr int Margin = 24;
    const Pixels painted = paintedWithMargin(control, Margin);
    const RECT all{0, 0, painted.width, painted.height};
    const RECT inside{Margin, Margin, painted.width - Margin, painted.height - Margin};
    EXPECT_EQ(touched(painted, Untouched, all), touched(painted, Untouched, inside))
        << "pixels drawn past the control's edges";
}

/// Saves what the screen shows of a window as a bitmap file FOLDER\NAME.bmp, where the
/// environment's EGE_SHOTS names a folder; nothing without it.
inline void saveShot(HWND window, const std::string& name) {
    const char* folder = std::getenv("EGE_SHOTS");
    if (folder == nullptr) {
        return;
    }
    RECT place{};
    GetWindowRect(window, &place);
    const Pixels shown = screenPixels(place);
    const std::string path = std::string(folder) + "\\" + name + ".bmp";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    const auto bytes = static_cast<DWORD>(shown.rgb.size() * 4);
    const BITMAPFILEHEADER header{0x4D42, 54 + bytes, 0, 0, 54};
    const BITMAPINFOHEADER info{sizeof info, shown.width, -shown.height, 1, 32, BI_RGB, bytes};
    std::fwrite(&header, sizeof header, 1, file);
    std::fwrite(&info, sizeof info, 1, file);
    std::fwrite(shown.rgb.data(), 4, shown.rgb.size(), file);
    std::fclose(file);
}

}  // namespace testsupport::win32
