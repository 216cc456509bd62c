#pragma once

#include <windows.h>

#include <span>
#include <vector>

#include "platform/design.h"

namespace platform::win32 {

/// The window class of an image view.
inline constexpr const wchar_t* ImageViewClass = L"EgeImageView";

/// An image view: draws its picture from the top-left corner, shrunk to fit with its aspect ratio
/// kept (or always scaled, with stretch on) by whole pixels without smoothing; where the picture
/// is transparent, pixels of exactly its bottom-left pixel's colour show what lies beneath. A
/// bitmap is drawn straight from its bytes; a compressed one is decompressed when the view is
/// created and kept so, or, shown only while shown (Picture::whileShown), when first drawn and let
/// go when hidden; a JPEG is decoded the first time it is drawn, then kept. Data that cannot be
/// decoded leaves the view empty. A click on the view tells its parent (STN_CLICKED); a key
/// pressed while the view has the focus goes to the parent.
class ImageView {
  public:
    /// Attaches the picture to a window of the image view class.
    ImageView(const Picture& picture, HWND window);

    static void registerClass(HINSTANCE instance);

    /// Shows `picture` from now on, made ready as a view made with it is; the picture before is
    /// let go.
    void setPicture(const Picture& picture);

    /// Redraws the views above this one that show it through their transparent pixels; for a
    /// change of this view's visibility.
    void redrawOverlapping() const;
    /// The view has been hidden: a picture held only while shown is let go.
    void hidden();

  private:
    struct Pixels {
        /// Uncompressed, 24-bit or 1-bit with its two colours.
        struct {
            BITMAPINFOHEADER header;
            RGBQUAD colours[2];
        } info{};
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
    void readBitmap(std::span<const unsigned char> file);
    void decodeJpeg();

    Picture picture_;
    HWND window_;
    bool read_ = false;  ///< The picture's data has been read into pixels_.
    Pixels pixels_;
    std::vector<unsigned char>
        decoded_;  ///< A compressed bitmap's file, or a JPEG's bottom-up rows.
};

}  // namespace platform::win32
