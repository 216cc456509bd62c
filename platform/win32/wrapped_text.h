#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace platform::win32 {

/// A text broken into lines no wider than a width, as a static control's word wrap breaks it (at
/// line ends and spaces; a word longer than a line within the word), each letter drawn where the
/// layout put it. The layout measures the letters as the system draws them, and the size is that
/// of the drawing, so that no line ends past it in any font: Wine draws some fonts' letters wider
/// than GetTextExtentExPoint and DrawText measure them, which cut the ends of a box's lines.
class WrappedText {
  public:
    /// Laid out in the font selected into `dc`.
    WrappedText(HDC dc, const std::wstring& text, int maxWidth);

    /// The place the drawing covers, from the point it is drawn at: the lines and every letter's
    /// ink, as drawn.
    SIZE size() const { return size_; }
    /// Draws the lines in the font and colours selected into `dc`, over what lies beneath.
    void draw(HDC dc, POINT origin) const;

  private:
    struct Line {
        std::size_t first = 0;
        std::vector<int> advances;  ///< Of each letter of the line, in order.
    };

    void breakParagraph(std::size_t first, std::size_t end, const std::vector<int>& advances,
                        int maxWidth);
    SIZE drawnSize(HDC dc);

    std::wstring text_;
    std::vector<Line> lines_;
    int lineHeight_ = 0;
    POINT inset_{};  ///< Where the lines start, so that ink left of a first letter shows.
    SIZE size_{};
};

/// A static control of `parent` showing `text` in `font`, wrapped at `maxWidth`, at `topLeft` and
/// as large as the text it draws. Its window text is the whole text, for a screen reader.
HWND createWrappedText(HWND parent, const std::wstring& text, HFONT font, int maxWidth,
                       POINT topLeft, int id);

}  // namespace platform::win32
