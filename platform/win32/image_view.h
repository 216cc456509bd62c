#pragma once

#include <windows.h>

#include <vector>

#include "platform/design.h"

namespace platform::win32 {

/// The window class of an image view.
inline constexpr const wchar_t* ImageViewClass = L"EgeImageView";

/// An image view: draws its picture from the top-left corner, shrunk to fit with its aspect ratio
/// kept (or always scaled, with stretch on) by whole pixels without smoothing; where the picture
/// is transparent, pixels of exactly its bottom-left pixel's colour show what lies beneath. A
/// bitmap is drawn straight from its bytes; a JPEG is decoded the first time it is drawn, then
/// kept. Data that cannot be decoded leaves the view empty.
class ImageView {
  public:
    /// Attaches the picture to a window of the image view class.
    ImageView(const Picture& picture, HWND window);

    static void registerClass(HINSTANCE instance);

    /// Redraws the views above this one that show it through their transparent pixels; for a
    /// change of this view's visibility.
    void redrawOverlapping() const;

  private:
    struct Pixels {
        BITMAPINFO info{};  ///< 24-bit, uncompressed, no colour table.
        const void* bits = nullptr;
        COLORREF bottomLeft = 0;
    };

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static ImageView* of(HWND window);
    void paint(HDC target);
    /// The parent's background and own drawing (a panel's bevel) under the view.
    void drawParentSurface(HDC dc, POINT origin) const;
    void drawPicture(HDC dc, int x, int y);
    const Pixels* pixels();
    void decodeJpeg();

    Picture picture_;
    HWND window_;
    bool decoded_ = false;
    Pixels pixels_;
    std::vector<unsigned char> decodedRows_;  ///< A JPEG's pixels as bottom-up BGR rows.
};

}  // namespace platform::win32
