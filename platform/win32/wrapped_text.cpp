#include "platform/win32/wrapped_text.h"

#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>

namespace platform::win32 {
namespace {

// A 32-bit picture in memory with a font, for seeing where a drawing's ink lies.
class InkSurface {
  public:
    InkSurface(HDC like, SIZE size) : size_(size), dc_(CreateCompatibleDC(like)) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB};
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        pixels_ = static_cast<const std::uint32_t*>(bits);
        previousBitmap_ = SelectObject(dc_, bitmap_);
        previousFont_ = SelectObject(dc_, GetCurrentObject(like, OBJ_FONT));
        RECT all{0, 0, size.cx, size.cy};
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetTextColor(dc_, RGB(0, 0, 0));
        SetBkMode(dc_, TRANSPARENT);
    }
    InkSurface(const InkSurface&) = delete;
    InkSurface& operator=(const InkSurface&) = delete;
    ~InkSurface() {
        SelectObject(dc_, previousFont_);
        SelectObject(dc_, previousBitmap_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }

    HDC dc() const { return dc_; }
    bool ready() const { return pixels_ != nullptr; }

    // The smallest rectangle holding every pixel drawn; empty when none is.
    RECT ink() const {
        if (pixels_ == nullptr) {
            return {};
        }
        GdiFlush();
        RECT found{size_.cx, size_.cy, 0, 0};
        for (int y = 0; y < size_.cy; ++y) {
            for (int x = 0; x < size_.cx; ++x) {
                if ((pixels_[static_cast<std::size_t>(y) * size_.cx + x] & 0xFFFFFF) != 0xFFFFFF) {
                    found = {std::min<LONG>(found.left, x), std::min<LONG>(found.top, y),
                             std::max<LONG>(found.right, x + 1),
                             std::max<LONG>(found.bottom, y + 1)};
                }
            }
        }
        return found;
    }

  private:
    SIZE size_;
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    const std::uint32_t* pixels_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
    HGDIOBJ previousFont_ = nullptr;
};

// How far each letter moves the pen as the system draws it, which is what the layout must use:
// under Wine, GetTextExtentExPoint gives some letters of a font a pixel less or more than its
// drawing (Liberation Sans' Cyrillic at small sizes, where it draws without smoothing). Each
// distinct letter is drawn before a reference letter; how far the reference moves is the advance.
// A surrogate pair is one letter, its advance on the first of its two units.
std::vector<int> drawnAdvances(HDC dc, const std::wstring& text, int lineHeight) {
    std::vector<int> advances(text.size(), 0);
    const InkSurface surface(dc, {6 * lineHeight, 3 * lineHeight});
    if (!surface.ready()) {
        // No memory to draw in: the measured widths, as the system gives them.
        std::vector<int> ends(text.size());
        SIZE whole{};
        GetTextExtentExPointW(dc, text.c_str(), static_cast<int>(text.size()), 0, nullptr,
                              ends.data(), &whole);
        std::adjacent_difference(ends.begin(), ends.end(), advances.begin());
        return advances;
    }
    auto inkEnd = [&](const std::wstring& letters) {
        RECT all{0, 0, 6 * lineHeight, 3 * lineHeight};
        FillRect(surface.dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        ExtTextOutW(surface.dc(), lineHeight, lineHeight, 0, nullptr, letters.c_str(),
                    static_cast<UINT>(letters.size()), nullptr);
        return surface.ink().right;
    };
    const std::wstring reference = L"H";
    const LONG referenceEnd = inkEnd(reference);
    std::map<std::wstring, int> measured;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t units =
            IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1]) ? 2
                                                                                               : 1;
        const std::wstring letter = text.substr(i, units);
        auto found = measured.find(letter);
        if (found == measured.end()) {
            found =
                measured
                    .emplace(letter, static_cast<int>(inkEnd(letter + reference) - referenceEnd))
                    .first;
        }
        advances[i] = found->second;
        i += units - 1;
    }
    return advances;
}

// The static control's own background and colours, from its dialog, then the lines over them.
void paint(HWND control, HDC dc, const WrappedText& text) {
    RECT area;
    GetClientRect(control, &area);
    auto background = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(control), WM_CTLCOLORSTATIC,
                                                            reinterpret_cast<WPARAM>(dc),
                                                            reinterpret_cast<LPARAM>(control)));
    FillRect(dc, &area, background != nullptr ? background : GetSysColorBrush(COLOR_BTNFACE));
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    text.draw(dc, {0, 0});
    SelectObject(dc, previous);
}

LRESULT CALLBACK drawWrapped(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR data) {
    const auto* text = reinterpret_cast<const WrappedText*>(data);
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT painting;
            const HDC dc = BeginPaint(control, &painting);
            paint(control, dc, *text);
            EndPaint(control, &painting);
            return 0;
        }
        case WM_PRINTCLIENT:
            paint(control, reinterpret_cast<HDC>(wParam), *text);
            return 0;
        case WM_NCDESTROY:
            RemoveWindowSubclass(control, drawWrapped, 0);
            delete text;
            break;
        default:
            break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

WrappedText::WrappedText(HDC dc, const std::wstring& text, int maxWidth) : text_(text) {
    // A tab is a gap like a space; the text itself keeps it.
    std::replace(text_.begin(), text_.end(), L'\t', L' ');
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    lineHeight_ = metrics.tmHeight;
    const std::vector<int> advances = drawnAdvances(dc, text_, lineHeight_);
    for (std::size_t first = 0;;) {
        const std::size_t end = std::min(text_.find_first_of(L"\r\n", first), text_.size());
        breakParagraph(first, end, advances, maxWidth);
        if (end == text_.size()) {
            break;
        }
        first = end + (text_.compare(end, 2, L"\r\n") == 0 ? 2 : 1);
    }
    size_ = drawnSize(dc);
}

void WrappedText::breakParagraph(std::size_t first, std::size_t end,
                                 const std::vector<int>& advances, int maxWidth) {
    const wchar_t* letters = text_.data() + first;
    const int* widths = advances.data() + first;
    const std::size_t count = end - first;
    std::size_t start = 0;
    do {
        std::size_t stop = start;
        for (int width = 0; stop < count && width + widths[stop] <= maxWidth; ++stop) {
            width += widths[stop];
        }
        std::size_t next = stop;
        if (stop < count) {
            // The line ends at its last space; a word longer than a line is broken where it
            // reaches the end, after one letter at least (both halves of a surrogate pair).
            std::size_t space = stop;
            while (space > start && letters[space] != L' ') {
                --space;
            }
            if (space > start) {
                stop = next = space;
            } else if (stop == start) {
                stop = next = start + (IS_HIGH_SURROGATE(letters[start]) ? 2 : 1);
            }
            while (next < count && letters[next] == L' ') {
                ++next;
            }
        }
        while (stop > start && letters[stop - 1] == L' ' && next < count) {
            --stop;  // the spaces where a line breaks take no room
        }
        lines_.push_back({first + start, {widths + start, widths + std::min(stop, count)}});
        start = next;
    } while (start < count);
}

SIZE WrappedText::drawnSize(HDC dc) {
    int width = 0;
    for (const Line& line : lines_) {
        width = std::max(width, std::accumulate(line.advances.begin(), line.advances.end(), 0));
    }
    const int height = static_cast<int>(lines_.size()) * lineHeight_;
    // Drawn once where nothing is cut off, to see how far past its advance a letter inks.
    const int pad = lineHeight_;
    const InkSurface surface(dc, {width + 2 * pad, height + 2 * pad});
    if (!surface.ready()) {
        return {width, height};
    }
    draw(surface.dc(), {pad, pad});
    const RECT ink = surface.ink();
    if (ink.right <= ink.left) {
        return {width, height};
    }
    inset_ = {std::max<LONG>(0, pad - ink.left), std::max<LONG>(0, pad - ink.top)};
    return {inset_.x + std::max<LONG>(width, ink.right - pad),
            inset_.y + std::max<LONG>(height, ink.bottom - pad)};
}

void WrappedText::draw(HDC dc, POINT origin) const {
    int top = origin.y + inset_.y;
    for (const Line& line : lines_) {
        ExtTextOutW(dc, origin.x + inset_.x, top, 0, nullptr, text_.data() + line.first,
                    static_cast<UINT>(line.advances.size()), line.advances.data());
        top += lineHeight_;
    }
}

HWND createWrappedText(HWND parent, const std::wstring& text, HFONT font, int maxWidth,
                       POINT topLeft, int id) {
    const HDC dc = GetDC(parent);
    const HGDIOBJ previous = SelectObject(dc, font);
    auto layout = std::make_unique<WrappedText>(dc, text, maxWidth);
    SelectObject(dc, previous);
    ReleaseDC(parent, dc);
    const SIZE size = layout->size();
    // The system's static control, which a screen reader knows; only its drawing is the layout's.
    const HWND control = CreateWindowExW(
        0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL,
        topLeft.x, topLeft.y, size.cx, size.cy, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (control != nullptr &&
        SetWindowSubclass(control, drawWrapped, 0, reinterpret_cast<DWORD_PTR>(layout.get()))) {
        layout.release();  // the control's own until it is destroyed
    }
    return control;
}

}  // namespace platform::win32
